// The operators' hidden panel. Four quick presses on its hot spot open it. It shows the errors logged since the scene
// began, the version, the build and the player's id, and, off the phones, tools: the language buttons, and the trim
// of a ranking board of the cloud down to its best 50 entries.
//
// The tools sign in with the operator account, a build setting that nothing here logs or shows.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

class Label;
class TextInput;

class Ctr_DevPopup : public Component {
public:
    void OnPointDown();
    void Refresh_Info();
    void BtnClick_LangEN();
    void BtnClick_LangKR();
    void BtnClick_LangJP();
    // The first two trim the boards of the group typed into `ipl_rankGroup`.
    void BtnClick_CleanRank_Stage();
    void BtnClick_CleanRank_Battle();
    void BtnClick_CleanRank_DevilKing();

    // None unless the text is a group's number, with blanks around it at most.
    static std::optional<std::string> RankGroupSuffix(const std::string& typed);

    Label* lbl_log = nullptr;
    Label* lbl_info = nullptr;
    Object* Obj_PanLog = nullptr;
    Object* Obj_PanBtns = nullptr;
    TextInput* ipl_rankGroup = nullptr;
    int cnt_touch = 0;
    bool isTouchBtn = false;
    bool isStart = false;

private:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Hear(LogLevel level, std::string_view message);
    void AddLog(std::string_view line);
    Task RT_CountPresses();
    void CleanGroupBoard(const char* board);
    Task RT_CleanRank(std::string board);

    std::optional<LogListener> listener_;
    std::string log_;
    bool logChanged_ = false;
};

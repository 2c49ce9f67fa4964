// The operators' hidden panel. Four quick presses on its hot spot open it. It shows the errors logged since the scene
// began, the version, the build and the player's id. Only an operator build adds its tools below them (the language
// buttons and the trim of the cloud's ranking boards), so the player's build carries neither the tools nor the
// operator account's sign-in.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

class Label;

class Ctr_DevPopup : public Component {
public:
    void OnPointDown();
    void Refresh_Info();
    // Appends a line of the panel's own to the log view.
    void AddLog(std::string_view line);

    Label* lbl_log = nullptr;
    Label* lbl_info = nullptr;
    Object* Obj_PanLog = nullptr;
    int cnt_touch = 0;
    bool isTouchBtn = false;
    bool isStart = false;

private:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Hear(LogLevel level, std::string_view message);
    Task RT_CountPresses();

    std::optional<LogListener> listener_;
    std::string log_;
    bool logChanged_ = false;
};

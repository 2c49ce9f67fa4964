// The operator build's row of tools in the operators' panel: the language buttons, and the trim of a ranking board of
// the cloud down to its best 50 entries, which signs in with the operator account for the trim, and afterwards gives
// the player the session they had. Off the phones only. Each tool reports to the panel's log.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "services/VL_AppHelper_Setting.h"

class Ctr_DevPopup;
class TextInput;

class Ctr_OperatorTools : public Component {
public:
    void BtnClick_LangEN();
    void BtnClick_LangKR();
    void BtnClick_LangJP();
    // The first two trim the boards of the group typed into `ipl_rankGroup`.
    void BtnClick_CleanRank_Stage();
    void BtnClick_CleanRank_Battle();
    void BtnClick_CleanRank_DevilKing();

    // None unless the text is a group's number, with blanks around it at most.
    static std::optional<std::string> RankGroupSuffix(const std::string& typed);

    Ctr_DevPopup* panel = nullptr;
    TextInput* ipl_rankGroup = nullptr;
    std::optional<OperatorAccount> account;  // None when the build packed none; the trims then fail to sign in.

private:
    void OnFirstRun() override;

    void CleanGroupBoard(const char* board);
    Task RT_CleanRank(std::string board);
    // Answers the line for the log.
    TaskOf<std::string> RT_TrimBoard(std::string board);
    TaskOf<bool> SignInAsOperator();
};

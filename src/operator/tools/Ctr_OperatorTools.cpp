#include "operator/tools/Ctr_OperatorTools.h"

#include <algorithm>

#include "engine/core/AwaitAnswer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/TextInput.h"
#include "platform/Device.h"
#include "playerdata/AppDefines.h"
#include "screens/progression/RankBoard.h"
#include "screens/system/Ctr_DevPopup.h"
#include "services/VL_AppHelper.h"
#include "shell/localization/Localize.h"
#include "shell/localization/LocalizedManager.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<std::string> Ctr_OperatorTools::RankGroupSuffix(const std::string& typed) {
    const auto first = std::ranges::find_if_not(typed, IsBlank);
    const auto last = std::find_if_not(typed.rbegin(), typed.rend(), IsBlank).base();
    if (first >= last) return std::nullopt;
    std::string suffix(first, last);
    if (!std::ranges::all_of(suffix, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return suffix;
}

// The operator account answers only off the phones.
void Ctr_OperatorTools::OnFirstRun() {
    Owner().SetActive(!Device::Current().IsMobile());
}

void Ctr_OperatorTools::BtnClick_LangEN() {
    LocalizedManager::Instance().ChangeGameLanguage(Language::English);
    panel->AddLog("\n====> Language Set English!");
}

void Ctr_OperatorTools::BtnClick_LangKR() {
    LocalizedManager::Instance().ChangeGameLanguage(Language::Korean);
    panel->AddLog("\n====> Language Set Korean!");
}

void Ctr_OperatorTools::BtnClick_LangJP() {
    LocalizedManager::Instance().ChangeGameLanguage(Language::Japanese);
    panel->AddLog("\n====> Language Set Japanese!");
}

void Ctr_OperatorTools::BtnClick_CleanRank_Stage() {
    CleanGroupBoard("rank_stage");
}

void Ctr_OperatorTools::BtnClick_CleanRank_Battle() {
    CleanGroupBoard("rank_battle");
}

void Ctr_OperatorTools::BtnClick_CleanRank_DevilKing() {
    StartTask(RT_CleanRank(RankBoard::DevilKingNode));
}

// Only a group's number may follow the board's name, so no text typed here reaches another node.
void Ctr_OperatorTools::CleanGroupBoard(const char* board) {
    const std::optional<std::string> suffix = RankGroupSuffix(ipl_rankGroup->Text());
    if (!suffix) return panel->AddLog(Localize("\n====> 랭킹 그룹 번호가 아니어서 랭킹 정리 진행 안함."));
    StartTask(RT_CleanRank(board + *suffix));
}

// The boards take the operator's writes alone, so a linked install trims as the operator too, and then takes its
// player's session back.
Task Ctr_OperatorTools::RT_CleanRank(std::string board) {
    VL_AppHelper& services = VL_AppHelper::Instance();
    const std::string userId = services.VL_UserID, nickname = services.VL_Nickname;
    std::string outcome = Localize("\n====> 로그인 실패로 랭킹 정리 진행 안함.");
    if (co_await SignInAsOperator()) outcome = co_await RT_TrimBoard(board);
    services.SignOut_CloudAuth();
    if (Preferences().GetInt(AppDefines::constPrefKeys::Login) == 1) {
        const bool back =
            co_await AwaitAnswer<bool>([&services](auto reply) { services.OnSignInSilentlyGoogle(reply); });
        if (!back) LogWarning("The player's account could not be signed in again after the trim");
    }
    services.VL_UserID = userId;
    services.VL_Nickname = nickname;
    panel->AddLog(outcome);
}

TaskOf<std::string> Ctr_OperatorTools::RT_TrimBoard(std::string board) {
    const DatabaseNode& root = VL_AppHelper::Instance().CloudDBRoot;
    const Answer<std::string> best = co_await AwaitAnswer<Answer<std::string>>(
        [&root, &board](auto reply) { RankBoard::Best(root, board).Read(reply); });
    if (!best.Ok()) co_return "\n====> " + board + Localize(" 데이터 로드 실패로 랭킹 정리 진행 안함.");

    // Entries that are not of a board's shape go too.
    const std::string kept = RankBoard::BoardJson(RankBoard::ReadBoard(best.value));
    const Answer<> written = co_await AwaitAnswer<Answer<>>(
        [&root, &board, &kept](auto reply) { RankBoard::Node(root, board).Write(kept, reply); });
    co_return "\n====> " + board +
        Localize(written.Ok() ? " 데이터 정리 완료!" : " 데이터 삭제 실패로 랭킹 정리 진행 안함.");
}

TaskOf<bool> Ctr_OperatorTools::SignInAsOperator() {
    if (!account) co_return false;
    co_return co_await AwaitAnswer<bool>(
        [this](auto reply) { VL_AppHelper::Instance().SignIn_Editor(account->mail, account->password, reply); });
}

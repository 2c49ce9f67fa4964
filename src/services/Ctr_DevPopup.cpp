/*
 * Gathers logged errors into a text for a label, opens the panel after a burst of presses, and
 * trims ranking boards in the cloud. Hear and AddLog both append to `log_` and raise
 * `logChanged_`, and OnFrame copies the text to the label. OnPointDown and RT_CountPresses share
 * `isTouchBtn` and `cnt_touch` to count the burst. The ranking buttons end in RT_CleanRank, which
 * signs in if needed, reads a board, writes back what is kept and reports each outcome through
 * AddLog.
 */
#include "services/Ctr_DevPopup.h"

#include <algorithm>

#include "engine/core/AwaitAnswer.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/RankBoard.h"
#include "services/VL_AppHelper.h"
#include "shell/flow/VersionText.h"
#include "shell/localization/Localize.h"
#include "shell/localization/LocalizedManager.h"

namespace {

// Runs from the first press of a burst; later presses do not extend it.
constexpr float kPressWindowSeconds = 0.7f;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

// Strips the blanks at both ends, then accepts the digits 0 to 9 alone: " 12 " gives "12", while
// "1 2" and "-1" give none. The result stays text, so "007" keeps its zeros.
std::optional<std::string> Ctr_DevPopup::RankGroupSuffix(const std::string& typed) {
    const auto first = std::ranges::find_if_not(typed, IsBlank);
    const auto last = std::find_if_not(typed.rbegin(), typed.rend(), IsBlank).base();
    // For blank text the forward search stops at the end and the backward one at the beginning, so
    // `first` passes `last` and no string may be built from them. Empty text has to stop here too,
    // since all_of accepts an empty string.
    if (first >= last) return std::nullopt;
    std::string suffix(first, last);
    if (!std::ranges::all_of(suffix, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return suffix;
}

void Ctr_DevPopup::OnCreated() {
    lbl_log->SetPlainText("");
    listener_.emplace([this](LogLevel level, std::string_view message) { Hear(level, message); });
}

void Ctr_DevPopup::OnFirstRun() {
    // SignIn_Editor never answers on a phone, so a RT_CleanRank that had to sign in there would
    // wait for ever.
    Obj_PanBtns->SetActive(!Device::Current().IsMobile());
    isStart = true;
}

void Ctr_DevPopup::OnDestroyed() {
    // The listener's lambda holds `this`, so it must not outlive the component.
    listener_.reset();
}

// A listener may not log, and may be called in the middle of anything: the label catches up at the next frame.
void Ctr_DevPopup::Hear(LogLevel level, std::string_view message) {
    if (level != LogLevel::Error && level != LogLevel::Exception) return;
    // The engine reports the stack of neither, so the place for it stays empty.
    log_ += fmt::format("{}\n==> \n\n", message);
    logChanged_ = true;
}

// Adds no line break of its own; callers start their text with one.
void Ctr_DevPopup::AddLog(std::string_view line) {
    log_ += line;
    logChanged_ = true;
}

void Ctr_DevPopup::OnFrame() {
    if (!logChanged_) return;
    // Lowered before the label is set, so an error logged during that call raises it again and
    // shows a frame later.
    logChanged_ = false;
    lbl_log->SetPlainText(log_);
}

void Ctr_DevPopup::OnPointDown() {
    if (isTouchBtn) {
        ++cnt_touch;
        return;
    }
    isTouchBtn = true;
    cnt_touch = 0;
    StartTask("RT_CountPresses", RT_CountPresses());
}

Task Ctr_DevPopup::RT_CountPresses() {
    co_await RealSeconds(kPressWindowSeconds);
    // The first press only opens the window, so 3 here means four presses. The check comes when
    // the window ends, not at the fourth press.
    if (cnt_touch > 2) {
        Obj_PanLog->SetActive(true);
        Refresh_Info();
    }
    isTouchBtn = false;
    cnt_touch = 0;
}

void Ctr_DevPopup::Refresh_Info() {
    // Until the player's data is loaded the id line stays empty.
    const std::string uid = AppData().LoadComplete ? Player().uid : "";
    const auto& settings = VL_AppHelper::Instance().Settings;
    lbl_info->SetPlainText(VersionText(settings ? settings->AppVersionCode : 0) + "\n" + uid);
}

void Ctr_DevPopup::BtnClick_LangEN() {
    LocalizedManager::Instance().ChangeGameLanguage(Language::English);
    AddLog("\n====> Language Set English!");
}

void Ctr_DevPopup::BtnClick_LangKR() {
    LocalizedManager::Instance().ChangeGameLanguage(Language::Korean);
    AddLog("\n====> Language Set Korean!");
}

void Ctr_DevPopup::BtnClick_LangJP() {
    LocalizedManager::Instance().ChangeGameLanguage(Language::Japanese);
    AddLog("\n====> Language Set Japanese!");
}

void Ctr_DevPopup::BtnClick_CleanRank_Stage() {
    CleanGroupBoard("rank_stage");
}

void Ctr_DevPopup::BtnClick_CleanRank_Battle() {
    CleanGroupBoard("rank_battle");
}

void Ctr_DevPopup::BtnClick_CleanRank_DevilKing() {
    StartTask(RT_CleanRank(RankBoard::DevilKingNode));
}

// Only a group's number may follow the board's name, so no text typed here reaches another node.
void Ctr_DevPopup::CleanGroupBoard(const char* board) {
    const std::optional<std::string> suffix = RankGroupSuffix(ipl_rankGroup->Text());
    if (!suffix) return AddLog(Localize("\n====> 랭킹 그룹 번호가 아니어서 랭킹 정리 진행 안함."));
    // Typing 3 for "rank_stage" gives the node "rank_stage3".
    StartTask(RT_CleanRank(board + *suffix));
}

// Takes the name by value, because the task goes on after the caller has returned. The references
// that its lambdas capture stay valid as well, as the locals live in the suspended task.
Task Ctr_DevPopup::RT_CleanRank(std::string board) {
    VL_AppHelper& helper = VL_AppHelper::Instance();
    if (Preferences().GetInt(AppDefines::constPrefKeys::Login) != 1) {
        const bool signedIn = co_await AwaitAnswer<bool>([&helper](auto reply) {
            const VL_AppHelper_Setting& settings = helper.Settings.value();
            helper.SignIn_Editor(settings.Operator_Mail, settings.Operator_Password, reply);
        });
        if (!signedIn) co_return AddLog(Localize("\n====> 로그인 실패로 랭킹 정리 진행 안함."));
    }
    const DatabaseNode& root = helper.CloudDBRoot;
    const Answer<std::string> best = co_await AwaitAnswer<Answer<std::string>>(
        [&root, &board](auto reply) { RankBoard::Best(root, board).Read(reply); });
    // Must end here: going on would write a board made from a failed read over the real one.
    if (!best.Ok()) co_return AddLog("\n====> " + board + Localize(" 데이터 로드 실패로 랭킹 정리 진행 안함."));

    // Entries that are not of a board's shape go too.
    const std::string kept = RankBoard::BoardJson(RankBoard::ReadBoard(best.value));
    const Answer<> written = co_await AwaitAnswer<Answer<>>(
        [&root, &board, &kept](auto reply) { RankBoard::Node(root, board).Write(kept, reply); });
    AddLog("\n====> " + board +
           Localize(written.Ok() ? " 데이터 정리 완료!" : " 데이터 삭제 실패로 랭킹 정리 진행 안함."));
}

/*
 * Holds the everyday reactions of an automatic player: closing what pops up, following tutorials
 * and getting back to a running stage battle. Recover repeats RecoverStep until BattleRuns is
 * true; a step does one thing and mostly ends in Settle, which clears ads, confirmations and
 * returning-player popups until nothing more comes. Taps go through the Tap and Hold methods here,
 * which check that the game runs and the control can be tapped, and count what was done. Answers
 * of true mean that something was tapped, and the loops rely on that to go on.
 */
#include "playtest/Habits.h"

#include <fmt/format.h>

#include "battle/InGameUiMgr.h"
#include "engine/ui/Inspect.h"
#include "playtest/Driver.h"
#include "screens/progression/Ctr_Attendance.h"
#include "screens/progression/Ctr_Tuto.h"
#include "shell/Ctr_Dialog.h"

namespace {

// The longest wait for an ad's close button to become tappable.
constexpr double AdSeconds = 45;
constexpr double RecoverWaitSeconds = 0.5;

// Each takes away what is over the battle without agreeing to anything; the first ones that are there are tapped.
constexpr const char* Closers[] = {
    "BtnClick_EndGame(false)", "BtnClick_DataSelect_Cancel",
    "SignIn_Cancel",           "Store_Cancel",
    "BtnClick_StopDungeon",    "ClosePopup",
    "BtnClick_Allin(false)",  // a summon repeat goes on for as long as the gems last
    "BtnClick_Close",
};

}  // namespace

bool Habits::InGame() {
    return InGameMgr::InstanceOrNull() != nullptr;
}

bool Habits::IsLive(std::string_view control) {
    return !LiveControls(control).empty();
}

// A refused tap is not counted and lets no time pass, which Recover relies on to notice a step
// that did nothing.
bool Habits::Tap(std::string_view control, std::optional<int> index) {
    if (!game_.IsRunning() || !game_.TryTap(control, index)) return false;
    ++taps_;
    return true;
}

bool Habits::Tap(Object& owner) {
    const Control* control = owner.Find<Control>();
    if (!game_.IsRunning() || !control || !::CanTap(*control)) return false;
    game_.Tap(*control);
    ++taps_;
    return true;
}

// Press, wait and release count as one tap.
void Habits::Hold(std::string_view control, double seconds, std::optional<int> index) {
    if (!game_.IsRunning() || !game_.CanTap(control, index)) return;
    game_.Hold(control, seconds, index);
    ++taps_;
}

// The control is needed only for the press; the release goes by the pointer's position, so it may
// disappear while held.
void Habits::Hold(const Control& control, double seconds) {
    if (!game_.IsRunning() || !::CanTap(control)) return;
    game_.Press(control);
    game_.Wait(seconds);
    game_.Release();
    ++taps_;
}

// Each round handles one thing and looks again, since closing one popup may reveal another. It
// returns once nothing was tapped and nothing is loading. The 30 rounds bound it: loading alone is
// waited out for at most 7.5 seconds.
void Habits::Settle() {
    for (int i = 0; i < 30 && game_.IsRunning(); ++i) {
        // Live is enough here: the button may exist before it can be tapped, and the wait covers
        // the time between.
        if (IsLive("Ad_Close")) {
            game_.WaitFor("Ad_Close", AdSeconds);
            Tap("Ad_Close");
        } else if (!Tap("BtnClick_Confirm(true)") && !Tap("BtnClick_Alert") && !CloseComebackScreens()) {
            if (!InGame() || !Frame().Pan_Loading->IsActive()) return;
            game_.Wait(0.25);
        }
    }
}

// The day's attendance gift is claimed, and the offline gold taken twice for an ad by a player who watches ads; those
// popups and the guide after a lost boss then close.
bool Habits::CloseComebackScreens() {
    // One tap a call at most; true makes Settle come round again for the next popup.
    if (!InGame()) return false;
    const InGameUiMgr& ui = Frame();
    if (ui.Pan_PopAttendance->IsActive()) return ClaimAttendance(*ui.Pan_PopAttendance->Find<Ctr_Attendance>());
    if (ui.Pan_PopOfflineReward->IsActive()) {
        game_.WaitFor("BtnClick_Close", 2);  // the buttons pop in
        // If the doubling isn't wanted or can't be tapped, the popup is simply closed.
        return (watchesOfferedAds_ && Tap("BtnClick_Get2X")) || Tap("BtnClick_Close");
    }
    if (!ui.Obj_PanHelp->IsActive()) return false;
    game_.WaitFor("BtnClick_Close", 1);
    return Tap("BtnClick_Close");
}

// Takes a single day, counted from 0, and closes only when none is marked. A claim and the closing
// thus take two rounds of Settle.
bool Habits::ClaimAttendance(const Ctr_Attendance& attendance) {
    for (int day = 0; day < Ctr_Attendance::CycleDays; ++day) {
        if (attendance.Objs_NotiGetAble[day]->IsActive()) return Tap(fmt::format("BtnClick_GetReward({})", day));
    }
    return Tap("BtnClick_Close");
}

// The next button goes first. Otherwise the first tappable control is used, passing over
// OnPointDown, and one named BtnClick is held for a second instead of tapped.
void Habits::FollowTutorial() {
    if (Tap("BtnClick_TutoNext")) return;
    for (const std::string& control : game_.TappableControls()) {
        if (control == "OnPointDown") continue;
        if (control == "BtnClick") return Hold(control, 1);
        Tap(control);
        return Settle();
    }
}

void Habits::CloseWindows() {
    // The limit of five keeps a window that reopens itself from holding the bot forever.
    for (int most = 5; most > 0 && (Tap("ClosePopup") || Tap("BtnClick_Close")); --most) Settle();
}

bool Habits::BattleRuns() {
    const InGameMgr* battle = InGameMgr::InstanceOrNull();
    // A stopped time scale means that the battle is paused, even with nothing else in the way.
    if (!battle || TimeScale() <= 0) return false;
    if (battle->NowGameMode != InGameMgr::GameMode::Stage && battle->NowGameMode != InGameMgr::GameMode::StageLoop) {
        return false;
    }
    const InGameUiMgr& ui = Frame();
    const bool answerFirst =
        ui.TutoCtr->IsActive() || ui.Obj_PauseUi->IsActive() || ui.DialogCtr->isPopup() || ui.Pan_Loading->IsActive();
    // As a last test a menu tab must be tappable, which catches covers that the checks above don't
    // name.
    const auto canTap = [](const Control* control) { return ::CanTap(*control); };
    return !answerFirst && std::ranges::any_of(LiveControls("OnClickMenuTab(0)"), canTap);
}

// The limit is checked between steps, so a step that waits for an ad can overrun it. False means
// time ran out or the game ended.
bool Habits::Recover(double seconds) {
    const double end = game_.SecondsPlayed() + seconds;
    while (game_.IsRunning() && !BattleRuns()) {
        if (game_.SecondsPlayed() >= end) return false;
        const double before = game_.SecondsPlayed();
        RecoverStep();
        // A tutorial still coming in, say, has nothing to tap yet.
        if (game_.IsRunning() && game_.SecondsPlayed() == before) game_.Wait(RecoverWaitSeconds);
    }
    return game_.IsRunning();
}

// Closers come before the tutorial, so a popup lying over it is cleared first.
void Habits::RecoverStep() {
    if (!InGame()) {
        if (!Tap("BtnClick_AgreePrivacy")) game_.Wait(RecoverWaitSeconds);
        return;
    }
    for (const char* closer : Closers) {
        if (Tap(closer)) return Settle();
    }
    const InGameUiMgr& ui = Frame();
    if (ui.TutoCtr->IsActive()) return FollowTutorial();
    if (ui.Obj_PauseUi->IsActive()) return UnlockPowerSave();
    Settle();
    if (!BattleRuns()) game_.Wait(RecoverWaitSeconds);
}

// The slider is drawn all the way across; the screen looks at it once a second.
void Habits::UnlockPowerSave() {
    if (game_.CanTap("slider_unlock")) {
        game_.Drag("slider_unlock", {900, 0});
        ++taps_;
    }
    // The wait of 1.5 seconds is longer than the gap between two looks. InGame is tested first
    // because Frame() needs the battle, which may be left meanwhile.
    game_.WaitUntil([] { return !InGame() || !Frame().Obj_PauseUi->IsActive(); }, 1.5);
}

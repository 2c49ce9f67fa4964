/*
 * Plays random actions against the game through the Driver and looks for faults after each one.
 * Play runs Act, then Check, then now and then CheckRecovers, while a frame callback runs
 * WatchTutorial inside those same actions. All of them report through Fault, and a fault that is
 * set ends the loop. Every random choice draws from one generator, so adding, dropping or
 * reordering a draw changes what a given seed plays.
 */
#include "playtest/Monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <deque>

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/core/Random.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Pointer.h"
#include "playerdata/AppDataMgr.h"
#include "playtest/Driver.h"
#include "playtest/Habits.h"
#include "screens/progression/Ctr_Tuto.h"

namespace {

// In actions: a run of 120 checks recovery after 50, 100 and 120.
constexpr int RecoverEvery = 50;
constexpr double RecoverSeconds = 180;
// Counts notes, not actions: a relaunch or a recovery adds a note of its own, so the trail may
// reach back fewer than 16 actions.
constexpr size_t TrailLength = 16;
constexpr size_t ControlsShown = 24;
// A running tutorial that leaves nothing to tap for this long, in real seconds, has trapped the player.
constexpr double TrappedSeconds = 5;

// Seconds away, from a glance elsewhere to a long weekend, and a clock turned back now and then.
constexpr double Absences[] = {2, 20, 90, 600, 3600, 5 * 3600, 13 * 3600, 2 * 86400, -90, -3600};
// The row of twenty nines is more than a 64-bit integer holds.
constexpr const char* Typed[] = {"7", "abc", "가나다", "99999999999999999999", " ", "-1"};

struct Purse {
    const char* name;
    int64_t (*amount)();
};

// Key and AP are widened because each lambda must return int64_t to convert to the function
// pointer.
constexpr Purse Purses[] = {
    {"Gold", [] { return Player().Gold.Number(); }},      {"Gem", [] { return Player().Gem.Number(); }},
    {"Stone", [] { return Player().Stone.Number(); }},    {"Key", [] { return int64_t{Player().Key.Number()}; }},
    {"AP", [] { return int64_t{Player().AP.Number()}; }},
};

// The game logs what a service that it can't reach answers, and that it failed; with the network away, that is to be
// expected.
bool CameOfLostNetwork(std::string_view error) {
    // Matched anywhere in the message, with case. An error that fits none of these is a fault even
    // when offline.
    constexpr std::string_view Shapes[] = {"cannot be reached", "is offline", " : failed", "Write Failed"};
    return std::ranges::any_of(Shapes, [error](std::string_view shape) { return error.find(shape) != error.npos; });
}

class Monkey : Habits {
public:
    // Errors and exceptions from before the run are counted here, so that Check doesn't blame them
    // on the monkey.
    Monkey(Driver& game, uint64_t seed)
        : Habits(game), random_(seed), errors_(game.Errors().size()), exceptions_(game.ExceptionCount()) {}

    MonkeyReport Play(int actions) {
        // The callback holds this object, which is a temporary in PlayMonkey, so it is taken off
        // again before Play returns.
        game_.WatchFrames([this] { WatchTutorial(); });
        for (int action = 1; action <= actions && report_.fault.empty(); ++action) {
            // Set before anything is noted, since Note puts this number before each entry.
            report_.actions = action;
            if (!game_.IsRunning()) Relaunch();
            // Read before Act, which may switch the network: an error logged just before the
            // switch back online is still excused.
            wasOffline_ = !game_.Online();
            Act();
            Check();
            if (report_.fault.empty() && (action % RecoverEvery == 0 || action == actions)) CheckRecovers();
        }
        game_.WatchFrames({});
        report_.trail.assign(trail_.begin(), trail_.end());
        return report_;
    }

private:
    // A DriverError counts as a fault if the game still runs. If the action closed the game, the
    // loop relaunches it at the next action.
    void Act() {
        try {
            ActAtRandom();
        } catch (const DriverError& error) {
            // An action may close the game on its way, as a confirmed question to quit does.
            if (game_.IsRunning()) Fault(fmt::format("the driver failed: {}", error.what()));
        }
    }

    void ActAtRandom() {
        // Int leaves out its upper bound, so the roll is 0 to 99 and the gaps between limits are
        // percentages: 45 to 51 taps a point, 7 in 100, and 97 to 99 types text.
        const int roll = random_.Int(0, 100);
        if (roll < 45) return TapControl();
        if (roll < 52) return TapPoint();
        if (roll < 60) return HoldControl();
        if (roll < 67) return Drag();
        if (roll < 73) return PressBack();
        if (roll < 90) return WaitAWhile();
        if (roll < 94) return GoAway();
        if (roll < 97) return SwitchNetwork();
        return TypeText();
    }

    std::vector<Control*> Tappable() {
        std::vector<Control*> controls = LiveControls();
        std::erase_if(controls, [](const Control* control) { return !::CanTap(*control); });
        return controls;
    }

    // Null when nothing can be tapped, in which case nothing is drawn from the generator either.
    // Callers then fall back on a point or a wait.
    Control* AnyTappable() {
        std::vector<Control*> controls = Tappable();
        return controls.empty() ? nullptr : controls[random_.Int(0, static_cast<int>(controls.size()))];
    }

    Vec2 AnyPoint() {
        const Vec2 size = Engine::Current().screen.CanvasSize();
        // Braces evaluate from left to right, so x is drawn before y with any compiler, and a seed
        // gives the same point. Drag relies on this too.
        return {random_.Float(0, size.x), random_.Float(0, size.y)};
    }

    Vec2 AnyStart() {
        // Draws 0 or 1, so half of the drags try to start on a control.
        Control* control = random_.Int(0, 2) == 0 ? AnyTappable() : nullptr;
        // Scrolling moves the control, so its center is read afterwards.
        if (control) ScrollIntoView(*control);
        return control ? CenterOf(*control) : AnyPoint();
    }

    void TapControl() {
        Control* control = AnyTappable();
        if (!control) return TapPoint();
        // Noted before the tap, so that the trail names the action even when the tap throws.
        Note("tap {}", control->controlName);
        game_.Tap(*control);
    }

    void TapPoint() {
        const Vec2 point = AnyPoint();
        Note("tap at {:.0f},{:.0f}", point.x, point.y);
        game_.TapAt(point);
    }

    void HoldControl() {
        Control* control = AnyTappable();
        if (!control) return WaitAWhile();
        const double seconds = random_.Float(0.2f, 3);
        Note("hold {} {:.1f}", control->controlName, seconds);
        game_.Press(*control);
        game_.Wait(seconds);
        // The game may close during the wait, and then there is nothing to release.
        if (game_.IsRunning()) game_.Release();
    }

    void Drag() {
        const Vec2 start = AnyStart();
        const Vec2 by{random_.Float(-900, 900), random_.Float(-1200, 1200)};
        Note("drag from {:.0f},{:.0f} by {:.0f},{:.0f}", start.x, start.y, by.x, by.y);
        game_.DragFrom(start, by);
    }

    void PressBack() {
        Note("back");
        game_.Back();
    }

    void WaitAWhile() {
        const double seconds = random_.Float(0.2f, 8);
        Note("wait {:.1f}", seconds);
        game_.Wait(seconds);
    }

    void GoAway() {
        const double seconds = Absences[random_.Int(0, std::size(Absences))];
        Note("away {}", seconds);
        game_.Away(seconds);
    }

    void SwitchNetwork() {
        const bool online = !game_.Online();
        Note("online {}", online ? 1 : 0);
        game_.SetOnline(online);
        game_.RunFrames();
    }

    void TypeText() {
        // Without a field that wants text, the turn goes to the back key and is noted as such.
        if (!Pointer::Get().WantsText()) return PressBack();
        const char* text = Typed[random_.Int(0, std::size(Typed))];
        Note("type {}", text);
        game_.Type(text);
    }

    void Relaunch() {
        Note("relaunch");
        ++report_.relaunches;
        game_.Relaunch();
    }

    void CheckRecovers() {
        // The action just checked may have closed the game, and recovery needs it running.
        if (!game_.IsRunning()) Relaunch();
        Note("recover");
        // The taps of the recovery may log errors or spend from a purse themselves, so a success
        // is checked once more.
        if (Recover(RecoverSeconds)) return Check();
        if (!game_.IsRunning()) return Fault("the game closed while it was brought back");
        Fault(fmt::format("the battle could not be brought back: {}", Describe()));
    }

    void Check() {
        const std::vector<std::string>& errors = game_.Errors();
        if (game_.ExceptionCount() > exceptions_) return Fault("an exception escaped: " + errors.back());
        // The index is kept between calls, so each excused error is looked at once.
        for (; errors_ < errors.size(); ++errors_) {
            // Being offline at either end of the action is enough.
            const bool offline = wasOffline_ || !game_.Online();
            if (!offline || !CameOfLostNetwork(errors[errors_])) {
                return Fault("an error was logged: " + errors[errors_]);
            }
        }
        // The purses can be read only once the player is loaded, which isn't so right after a
        // launch.
        if (!game_.IsRunning() || !AppDataMgr::InstanceOrNull() || !AppData().LoadComplete) return;
        for (const Purse& purse : Purses) {
            if (purse.amount() < 0) return Fault(fmt::format("{} is {}", purse.name, purse.amount()));
        }
    }

    // Frame by frame, so that a trap is told at the action that meets it. The way on is the control that the tutorial
    // frames, or a control over it: the comeback popups and what their claims open, and the game's dialog.
    void WatchTutorial() {
        const InGameMgr* battle = InGameMgr::InstanceOrNull();
        const Ctr_Tuto* tutorial = battle && battle->GameUiMgr ? battle->GameUiMgr->TutoCtr : nullptr;
        if (!tutorial || !tutorial->IsActive() || HasAWayOn(*tutorial)) {
            // Any frame with a way on starts the count anew: stuck from second 40, free at 43 and
            // stuck again at 44, the tutorial is a trap at 49, not at 45.
            trappedSince_ = -1;
            return;
        }
        if (trappedSince_ < 0) trappedSince_ = game_.SecondsPlayed();
        if (game_.SecondsPlayed() - trappedSince_ < TrappedSeconds) return;
        const Object* framed = tutorial->Framed();
        Fault(fmt::format("tutorial {} has left nothing to tap for {} s, framing {}: {}", tutorial->NowIdx,
                          TrappedSeconds, framed ? framed->name : "nothing", Describe()));
    }

    static bool HasAWayOn(const Ctr_Tuto& tutorial) {
        const Object* framed = tutorial.Framed();
        // The tutorial may frame an object that merely contains the control, so the search goes
        // below it.
        const Control* control = framed ? framed->FindBelow<Control>() : nullptr;
        if (control && ::CanTap(*control)) return true;
        return std::ranges::any_of(LiveControls(), [&tutorial](const Control* other) {
            return tutorial.LiesOver(other->Owner()) && ::CanTap(*other);
        });
    }

    std::string Describe() {
        const InGameMgr* battle = InGameMgr::InstanceOrNull();
        std::vector<std::string> controls = game_.TappableControls();
        // The minimum keeps resize from padding a short list with empty names.
        controls.resize(std::min(controls.size(), ControlsShown));
        return fmt::format("scene {}, mode {}, time scale {}, tappable: {}", game_.Scene(),
                           battle ? static_cast<int>(battle->NowGameMode) : -1, TimeScale(), fmt::join(controls, " "));
    }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        // Gives entries such as "12: back". The inner text goes in as an argument, so braces in a
        // control's name aren't taken for a format.
        trail_.push_back(fmt::format("{}: {}", report_.actions, fmt::format(format, std::forward<Args>(args)...)));
        if (trail_.size() > TrailLength) trail_.pop_front();
    }

    void Fault(std::string fault) {
        // Keeps the first fault: a trapped tutorial reports again on each frame until the action
        // ends, and Check still runs after it.
        if (report_.fault.empty()) report_.fault = std::move(fault);
    }

    Random random_;
    bool wasOffline_ = false;  // when the action began
    // Seconds played when the way on was lost, or -1 while there is one.
    double trappedSince_ = -1;
    // Index of the first error not yet looked at.
    size_t errors_;
    int exceptions_;
    std::deque<std::string> trail_;
    MonkeyReport report_;
};

}  // namespace

MonkeyReport PlayMonkey(Driver& game, int actions, uint64_t seed) {
    return Monkey(game, seed).Play(actions);
}

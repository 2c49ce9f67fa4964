// What any player does with what the game puts in the way: sits through an ad, agrees to a question, dismisses a
// notice, follows a tutorial's framed control, closes what is left open. The bot plays through these, and the
// monkey's Recover brings the battle back with them.
#pragma once

#include <optional>
#include <string_view>

class Ctr_Attendance;
class Control;
class Driver;
class Object;

class Habits {
public:
    explicit Habits(Driver& game) : game_(game) {}

    // Both count the taps; these two let no time pass when the control can't be tapped.
    bool Tap(std::string_view control, std::optional<int> index = {});
    void Hold(std::string_view control, double seconds, std::optional<int> index = {});
    // A control among others of its name, such as one cell of a grid.
    bool Tap(Object& owner);
    void Hold(const Control& control, double seconds);
    int Taps() const { return taps_; }

    // What a tap may bring about: an ad to sit through, a question to agree to, a notice to dismiss, a wait.
    void Settle();
    // The framed control is the only one that takes a tap besides the touch marks, and the button under a message.
    void FollowTutorial();
    // Whatever a quest's shortcut or an earlier chore left open.
    void CloseWindows();

    // Whether the stage battle runs with its time moving and nothing over it that must be answered first.
    static bool BattleRuns();
    // Brings the battle back to running by taps and waits alone, within that much play; answers whether it did.
    bool Recover(double seconds);

protected:
    static bool InGame();
    static bool IsLive(std::string_view control);
    // The screen that a few minutes without a touch bring up, which slows the battle and covers every control.
    void UnlockPowerSave();

    Driver& game_;
    // Whether an offered ad is watched for more, as the offline reward's double: the bot does, recovery doesn't.
    bool watchesOfferedAds_ = false;

private:
    bool CloseComebackScreens();
    bool ClaimAttendance(const Ctr_Attendance& attendance);
    void RecoverStep();

    int taps_ = 0;
};

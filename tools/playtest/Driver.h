// The whole game with no window and a clock of its own, played through the real pointer. Time passes only inside
// these calls, as fast as the machine allows, and nothing is drawn unless asked. The playtest program, the
// whole-game tests and the benchmarks all play through it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "playtest/Boxes.h"

class Control;

// What could not be done, such as a tap on something that isn't there.
struct DriverError : std::runtime_error {
    using runtime_error::runtime_error;
};

class Driver {
public:
    struct ShownText {
        std::string name;
        std::string text;
        bool fits;
        float size;  // of its largest character, once shrunk to fit
    };

    static DateTime DefaultStartTime() { return *DateTime::Parse("2026-01-05 09:00:00"); }

    explicit Driver(AppOptions options, DateTime startTime = DefaultStartTime());
    ~Driver();

    // All times are real seconds.
    void RunFrames(int count = 1);
    // Called after every frame from now on, such as to watch for what lasts too long; empty to stop.
    void WatchFrames(std::function<void()> watch) { watch_ = std::move(watch); }
    void Wait(double seconds);
    // These two answer whether it came true in time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    bool WaitFor(std::string_view control, double seconds);

    // `index` counts among the live controls of that name; without it, the first that can be tapped is meant.
    bool CanTap(std::string_view control, std::optional<int> index = {});
    void Tap(std::string_view control, std::optional<int> index = {});
    void Tap(const Control& control);
    // Wherever the point is, in canvas units from the bottom left.
    void TapAt(Vec2 point);
    // Answers false, and lets no time pass, when it can't be tapped.
    bool TryTap(std::string_view control, std::optional<int> index = {});
    void Press(std::string_view control, std::optional<int> index = {});
    void Press(const Control& control);
    void Release();
    void Hold(std::string_view control, double seconds, std::optional<int> index = {});
    void Drag(std::string_view control, Vec2 by);
    void DragFrom(Vec2 start, Vec2 by);
    void Type(std::string text);
    void Back();

    // Pauses the app, moves the clock, and resumes.
    void Away(double seconds);
    // Both last across restarts.
    void SetOnline(bool online) { options_.device->online = online; }
    bool Online() const { return options_.device->online; }
    void SetFailing(Service service, bool failing) { options_.faults->Set(service, failing); }
    // Closes the app as a player would.
    void Close();
    // Ends it at once, as a kill or a power cut does: nothing is saved on the way out.
    void PowerCut() { app_.reset(); }
    // Closes it if it runs, lets that much time pass, and starts it again on the same folders.
    void Relaunch(double secondsClosed = 0);

    std::vector<std::string> TappableControls();
    std::vector<ShownText> Texts();
    // Of the first live label of that name.
    std::optional<std::string> TextOf(std::string_view label);
    bool ShowsText(std::string_view part);
    Json State();
    // Answers the number of draw calls.
    int Screenshot(const std::filesystem::path& file);

    bool IsRunning() const { return app_ != nullptr; }
    // Where the fighters were last seen, for the numbers that outlive them.
    FightRules fightRules;
    // Throws "quit" once the game has ended.
    App& GetApp();
    const std::string& Scene() { return GetApp().GetEngine().SceneName(); }
    DateTime Now() const { return startTime_.PlusSeconds(elapsed_); }
    // Over all launches.
    double SecondsPlayed() const { return played_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    int ExceptionCount() const { return exceptions_; }
    // The seed of the next launch, which follows from the one that the driver was given.
    uint64_t Seed() const { return options_.seed; }

private:
    void Launch();
    void RunFrame();
    Control* FindTappable(std::string_view name, std::optional<int> index);
    Control& RequireTappable(std::string_view name, std::optional<int> index);

    AppOptions options_;
    DateTime startTime_;
    double elapsed_ = 0;
    double played_ = 0;
    std::vector<std::string> errors_;
    int exceptions_ = 0;
    LogListener listener_;
    std::unique_ptr<App> app_;
    std::function<void()> watch_;
};

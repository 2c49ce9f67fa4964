/*
 * Runs the app frame by frame on a clock that moves only when told to, and feeds it input through
 * the pointer's queue. Nearly every action ends in RunFrame, which advances the time, runs the app
 * once and then obeys a request to quit or restart. Two times are kept: elapsed_ drives the game's
 * clock and includes time away or closed, while played_ counts only frames run and is what waits
 * measure. The app can therefore vanish or be replaced during any call that runs frames, so loops
 * check app_ and entry points go through GetApp.
 */
#include "playtest/Driver.h"

#include "battle/InGameMgr.h"
#include "engine/draw/Graphics.h"
#include "engine/ui/Inspect.h"
#include "playerdata/AppDataMgr.h"

// Lines of level Error and above are kept; exceptions are also counted apart. The listener belongs
// to the driver and not to the app, so both tallies go on over relaunches.
Driver::Driver(AppOptions options, DateTime startTime)
    : options_(std::move(options)), startTime_(startTime), listener_([this](LogLevel level, std::string_view line) {
          if (level >= LogLevel::Error) errors_.emplace_back(line);
          if (level == LogLevel::Exception) ++exceptions_;
      }) {
    // Set before the first launch, because the app is built from these options.
    options_.clock = [this] { return Now(); };
    Launch();
}

// Closed here in the body, while the clock, the options and the listener still exist for the app
// to use.
Driver::~Driver() {
    Close();
}

void Driver::Launch() {
    // The old app must be gone before the new one is built; assigning alone would construct the
    // second while the first still lives.
    app_.reset();
    app_ = std::make_unique<App>(options_);
    // Otherwise every launch would meet the same chances again.
    options_.seed = Random(options_.seed).Next();
    RunFrame();
}

App& Driver::GetApp() {
    if (!app_) throw DriverError("quit");
    return *app_;
}

// Does nothing when the app has already ended, so it can be called at any time.
void Driver::Close() {
    if (app_) app_->Close();
    app_.reset();
}

// Only the game's clock moves on; the closed time is not counted as played.
void Driver::Relaunch(double secondsClosed) {
    Close();
    elapsed_ += secondsClosed;
    Launch();
}

// Needs a running app. The rate is read anew each frame, so a change of frame rate changes the
// step: 60 gives 1/60 of a second. Both times advance first, so the app sees the clock at the
// frame's end.
void Driver::RunFrame() {
    const double seconds = 1.0 / app_->GetEngine().frameRate;
    elapsed_ += seconds;
    played_ += seconds;
    app_->RunFrame(static_cast<float>(seconds));
    // Quit leaves app_ null, and Restart has already run the new app's first frame, so both return
    // without touching app_ again.
    switch (app_->GetEngine().RequestedExit()) {
        case Engine::Exit::None: break;
        case Engine::Exit::Quit: return Close();
        case Engine::Exit::Restart: return Launch();
    }
    if (watch_) watch_();
}

void Driver::RunFrames(int count) {
    GetApp();
    // A game that ends on the way stops the loop quietly; only one that had ended before the call
    // throws.
    for (int i = 0; i < count && app_; ++i) RunFrame();
}

void Driver::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

// The condition is tested before the first frame and once more at the deadline, and only while the
// app exists. The tiny allowance absorbs rounding: 30 steps of 1/60 may add up to a hair under
// 0.5, which would otherwise cost a 31st frame. A game that ends meanwhile answers false.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    GetApp();
    for (const double end = played_ + seconds - 1e-6; app_; RunFrame()) {
        if (condition()) return true;
        if (played_ >= end) break;
    }
    return false;
}

bool Driver::WaitFor(std::string_view control, double seconds) {
    return WaitUntil([&] { return CanTap(control); }, seconds);
}

Control* Driver::FindTappable(std::string_view name, std::optional<int> index) {
    GetApp();
    const std::vector<Control*> named = LiveControls(name);
    for (int i = 0; i < std::ssize(named); ++i) {
        // Without an index value_or gives i itself, so each control is considered; with index 2
        // only the third is, and it too must be tappable.
        if (index.value_or(i) == i && ::CanTap(*named[i])) return named[i];
    }
    return nullptr;
}

// On failure it says why: none of that name can be tapped, the one at that index can't, or there
// are too few live ones.
Control& Driver::RequireTappable(std::string_view name, std::optional<int> index) {
    if (Control* control = FindTappable(name, index)) return *control;
    if (!index) throw DriverError(WhyNoneTappable(name));
    const std::vector<Control*> named = LiveControls(name);
    if (*index < std::ssize(named)) throw DriverError(WhyNotTappable(*named[*index]));
    throw DriverError(fmt::format("{} {} is not there; live ones: {}", name, *index, named.size()));
}

bool Driver::CanTap(std::string_view control, std::optional<int> index) {
    return FindTappable(control, index) != nullptr;
}

void Driver::Tap(std::string_view control, std::optional<int> index) {
    Tap(RequireTappable(control, index));
}

// Takes the control as tappable, which the callers by name have checked. The centre is read after
// scrolling, since scrolling moves it.
void Driver::Tap(const Control& control) {
    ScrollIntoView(control);
    TapAt(CenterOf(control));
}

void Driver::TapAt(Vec2 point) {
    GetApp();
    Pointer::Get().QueuePress(point);
    Pointer::Get().QueueRelease(point);
    RunFrames(2);
}

bool Driver::TryTap(std::string_view control, std::optional<int> index) {
    const Control* found = FindTappable(control, index);
    if (found) Tap(*found);
    return found != nullptr;
}

void Driver::Press(std::string_view control, std::optional<int> index) {
    Press(RequireTappable(control, index));
}

// Leaves the pointer down; a Release has to follow.
void Driver::Press(const Control& control) {
    ScrollIntoView(control);
    Pointer::Get().QueuePress(CenterOf(control));
    RunFrames();
}

void Driver::Release() {
    GetApp();
    // Lets go wherever the pointer is now, so a press that was moved ends at its new place.
    Pointer::Get().QueueRelease(Pointer::Get().Position());
    RunFrames(2);
}

void Driver::Hold(std::string_view control, double seconds, std::optional<int> index) {
    Press(control, index);
    Wait(seconds);
    Release();
}

void Driver::Drag(std::string_view control, Vec2 by) {
    const Control& start = RequireTappable(control, {});
    ScrollIntoView(start);
    DragFrom(CenterOf(start), by);
}

// Moves an eighth of the way per frame, so a drag of 80 units goes by tens. Each point is worked
// out from the start, so rounding doesn't pile up. Release throws "quit" if the game ended during
// the moves.
void Driver::DragFrom(Vec2 start, Vec2 by) {
    constexpr int Steps = 8;
    GetApp();
    Pointer::Get().QueuePress(start);
    for (int step = 1; step <= Steps && app_; ++step) {
        Pointer::Get().QueueMove(start + by * (static_cast<float>(step) / Steps));
        RunFrame();
    }
    Release();
}

void Driver::Type(std::string text) {
    GetApp();
    // Checked first, so that text with no field to take it is an error and not silently lost.
    if (!Pointer::Get().WantsText()) throw DriverError("nothing takes text");
    Pointer::Get().QueueText(std::move(text));
    RunFrames(2);
}

void Driver::Back() {
    GetApp();
    Pointer::Get().QueueBack();
    RunFrames(2);
}

// The clock jumps between pause and resume, so the app finds the gap when it resumes. Waits don't
// count it, as played_ stays put.
void Driver::Away(double seconds) {
    GetApp().SetPaused(true);
    elapsed_ += seconds;
    GetApp().SetPaused(false);
    RunFrames();
}

std::vector<std::string> Driver::TappableControls() {
    GetApp();
    std::vector<std::string> names;
    for (const Control* control : LiveControls()) {
        if (::CanTap(*control)) names.push_back(control->controlName);
    }
    return names;
}

std::vector<Driver::ShownText> Driver::Texts() {
    GetApp();
    std::vector<ShownText> texts;
    for (Label* label : LiveLabels())
        texts.push_back({label->Owner().name, label->Text(), label->Fits(), label->ShownSize()});
    return texts;
}

std::optional<std::string> Driver::TextOf(std::string_view name) {
    GetApp();
    for (const Label* label : LiveLabels()) {
        if (label->Owner().name == name) return label->Text();
    }
    return std::nullopt;
}

bool Driver::ShowsText(std::string_view part) {
    GetApp();
    return std::ranges::any_of(LiveLabels(),
                               [part](const Label* label) { return label->Text().find(part) != std::string::npos; });
}

Json Driver::State() {
    const InGameMgr* battle = InGameMgr::InstanceOrNull();
    // Until the save is loaded the player is answered as an empty Json and the power as 0.
    const bool hasPlayer = AppDataMgr::InstanceOrNull() && AppData().LoadComplete;
    return Json::Of({
        {"scene", Scene()},
        {"mode", battle ? static_cast<int>(battle->NowGameMode) : 0},
        {"time_scale", TimeScale()},
        {"battle_power", hasPlayer ? AppData().GetNowBattlePower() : 0},
        {"player", hasPlayer ? *Json::Parse(Player().ToJson()) : Json()},
        {"errors", std::ssize(errors_)},
        {"clock", Now().Text()},
    });
}

int Driver::Screenshot(const std::filesystem::path& file) {
    GetApp();
    return SaveScreenshot(file);
}

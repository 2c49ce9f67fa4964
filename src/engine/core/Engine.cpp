/*
 * Runs the game's frame: time, posted calls, input, first runs, fixed steps, frame callbacks,
 * tasks, animation, destruction, scene change and layout, in that order. Components enter the
 * walked lists through Enlist and leave them in RunList. Callbacks may create, disable or destroy
 * things while a list is being walked, so the loops go by index or take the list away first, and
 * destruction and scene changes wait for their own place in the frame.
 */
#include "engine/core/Engine.h"

#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scheduler.h"

namespace {

// Atlas pages of several megabytes come and go for as long as the game runs. By default the C library, once one is
// freed, takes blocks of that size from the heap from then on, and the holes that they leave are never given back: a
// few hours of play held a third more memory than the first. A fixed threshold keeps every such block a mapping of
// its own, which freeing returns.
void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    constexpr int LargeBlockBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
#endif
}

}  // namespace

Engine::Engine(EngineConfig config)
    : screen(config.screen), random(config.seed), looksRandom(~config.seed), config_(std::move(config)) {
    if (current_) throw std::logic_error("Only one engine can exist at a time");
    // Set before the members below are built, so that whatever they run can already find the
    // engine.
    current_ = this;
    ReturnLargeBlocksWhenFreed();
    prefs_ = std::make_unique<Prefs>(config_.dataDir / "preferences.json");
    scheduler_ = std::make_unique<Scheduler>(*this);
    persistentRoot_ = std::make_unique<Object>("Persistent");
    sceneRoot_ = std::make_unique<Object>("Scene");
    workshop_ = std::make_unique<Object>("Workshop");
    persistentRoot_->UpdateLiveness();
    sceneRoot_->UpdateLiveness();
}

Engine::~Engine() {
    // The trees are retired and freed while the scheduler and the subsystems still exist, because
    // components use both as they go: Component::Retire stops tasks, and an AudioSource returns
    // its voice.
    shuttingDown_ = true;
    Retire(*sceneRoot_);
    Retire(*persistentRoot_);
    sceneRoot_.reset();
    persistentRoot_.reset();
    workshop_.reset();
    scheduler_.reset();
    // Subsystems are then dropped newest first, so one that relies on an earlier one goes before
    // it.
    posted_.clear();
    while (!subsystems_.empty()) subsystems_.pop_back();
    current_ = nullptr;
}

void Engine::RunFrame(float realSeconds) {
    AdvanceTime(realSeconds);
    RunPosted();
    RunSubsystems(&Subsystem::OnInput);
    RunFirstRuns();
    RunFixedSteps();
    RunList(frameList_, &Component::OnFrame, &Component::wantsFrames_, &Component::inFrameList_);
    scheduler_->RunFrame();
    RunSubsystems(&Subsystem::OnAnimate);
    // What was first shown during this frame must not be drawn before it has filled itself in.
    RunFirstRuns();
    // Objects destroyed during the frame last until here, after the callbacks that may still point
    // at them.
    RunDestruction();
    // Comes before the layout, so a new scene is laid out in its first frame.
    if (!nextScene_.empty()) ChangeScene();
    RunLayout();
}

void Engine::AdvanceTime(float realSeconds) {
    ++time.frame;
    time.realDelta = realSeconds;
    // After a long stall game time falls behind real time, which keeps RunFixedSteps from having
    // to catch up on all of it.
    time.delta = std::min(realSeconds * time.scale, FrameTime::LongestStep);
    time.real += time.realDelta;
    time.game += time.delta;
}

void Engine::Post(std::function<void()> call) {
    posted_.push_back(std::move(call));
}

void Engine::RunPosted() {
    if (posted_.empty()) return;
    // The list is taken away first, so a call posted by one of these waits for the next frame.
    for (const auto& call : std::exchange(posted_, {})) Guarded(call);
}

void Engine::RunFirstRuns() {
    // OnFirstRun may enable more components. They join the end of this list and are reached in the
    // same pass.
    for (size_t i = 0; i < firstRuns_.size(); ++i) {
        Component* component = firstRuns_[i];
        // One that was disabled before its turn loses its place here, and Enable queues it again.
        // The last check skips a component that was queued twice.
        if (!component || !component->enabled_ || component->hasFirstRun_) continue;
        Guarded([component] { component->OnFirstRun(); });
        component->hasFirstRun_ = true;
        Enlist(*component);
    }
    firstRuns_.clear();
}

void Engine::RunFixedSteps() {
    // During fixed steps time.delta reads as the fixed step; the frame's own value is put back at
    // the end.
    const float frameDelta = std::exchange(time.delta, FrameTime::FixedStep);
    // What is left over carries to the next frame: if the step were 0.02 s, a frame of 0.05 s
    // would run two steps and keep 0.01. The small tolerance keeps rounding errors from delaying a
    // step that is due.
    for (unsteppedTime_ += frameDelta; unsteppedTime_ > FrameTime::FixedStep - 1e-6;) {
        unsteppedTime_ -= FrameTime::FixedStep;
        RunList(fixedStepList_, &Component::OnFixedStep, &Component::wantsFixedSteps_, &Component::inFixedStepList_);
        RunSubsystems(&Subsystem::OnFixedStep);
        RunFirstRuns();
    }
    time.delta = frameDelta;
}

void Engine::Enlist(Component& component) {
    // The flag allows one entry per list, so a component that is disabled and enabled again
    // between two walks isn't called twice.
    if (component.wantsFixedSteps_ && !std::exchange(component.inFixedStepList_, true)) {
        fixedStepList_.emplace_back(&component);
    }
    if (component.wantsFrames_ && !std::exchange(component.inFrameList_, true)) frameList_.emplace_back(&component);
}

// Components that were disabled, destroyed or have no use for the callback drop out of the list as it is walked.
void Engine::RunList(std::vector<Handle<Component>>& list, void (Component::*callback)(), bool Component::*wanted,
                     bool Component::*listed) {
    // Components enlisted during the walk land beyond this count and wait for the next one.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (component->enabled_) Guarded([&] { (component->*callback)(); });
        // Looked at after the callback, which may have disabled the component or, as the base
        // version does, cleared the wanted flag.
        if (!component->enabled_ || !(component->*wanted)) {
            component->*listed = false;
        } else if (kept++ != i) {
            list[kept - 1] = std::move(list[i]);
        }
    }
    // Closes the gap in front of newcomers. If B drops out of A, B, C while D is added, C moves to
    // index 1, index 2 is erased and D takes its place.
    list.erase(list.begin() + kept, list.begin() + count);
}

void Engine::RunLayout() {
    // A layout may ask for another, and may itself need the pending ones settled.
    while (!layouts_.empty()) {
        for (const Handle<Component>& component : std::exchange(layouts_, {})) {
            if (!component) continue;
            // Cleared before the call, so OnLayout can ask again and gets another round. The loop
            // ends only when a round asks for nothing.
            component->layoutRequested_ = false;
            Guarded([&] { component->OnLayout(); });
        }
    }
}

void Engine::RunDestruction() {
    // Retiring an object may doom others, which are appended and handled in this same pass.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        Object* object = doomed_[i];
        if (!object) continue;
        // Retired while still attached, so its last callbacks can still reach the parent.
        Retire(*object);
        object->LeaveParent();
        delete object;
    }
    doomed_.clear();
}

void Engine::Retire(Object& object) {
    // Deactivating first lets components get OnDisabled before OnDestroyed.
    object.SetActive(false);
    object.NotifyDestroyed();
}

void Engine::RegisterScene(std::string name, std::function<void(Object&)> build) {
    scenes_[std::move(name)] = std::move(build);
}

void Engine::LoadScene(std::string name) {
    // An unknown name fails here, at the caller, and not later in ChangeScene. Of several loads in
    // one frame the last one wins.
    if (!scenes_.contains(name)) throw std::invalid_argument("No scene is named " + name);
    nextScene_ = std::move(name);
}

void Engine::OnSceneLoaded(std::function<void(Object&)> listener) {
    sceneListeners_.push_back(std::move(listener));
}

void Engine::ChangeScene() {
    // Emptied first, so a LoadScene made while the new scene is built or announced is kept for the
    // next frame.
    sceneName_ = std::exchange(nextScene_, {});
    Retire(*sceneRoot_);
    sceneRoot_ = std::make_unique<Object>(sceneName_);
    // The root stays inactive until the whole tree is built, so components don't start among
    // half-made siblings.
    sceneRoot_->active_ = false;
    Guarded([this] { scenes_[sceneName_](*sceneRoot_); });
    sceneRoot_->SetActive(true);
    for (size_t i = 0; i < sceneListeners_.size(); ++i) Guarded([&] { sceneListeners_[i](*sceneRoot_); });
    RunFirstRuns();
}

void Engine::RegisterTemplate(std::string name, Template make) {
    templates_[std::move(name)] = std::move(make);
}

const Template* Engine::FindTemplate(std::string_view name) const {
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : &found->second;
}

void Engine::SetPaused(bool paused) {
    Broadcast(&Component::OnPause, paused);
}

void Engine::SetFocused(bool focused) {
    Broadcast(&Component::OnFocus, focused);
}

void Engine::Broadcast(void (Component::*callback)(bool), bool value) {
    std::vector<Component*> live;
    persistentRoot_->CollectActiveComponents(live);
    sceneRoot_->CollectActiveComponents(live);
    for (Component* component : live) {
        // An earlier callback in this loop may have disabled a component collected above.
        if (component->enabled_) Guarded([&] { (component->*callback)(value); });
    }
}

void Engine::ReleaseUnusedMemory() {
    RunSubsystems(&Subsystem::TrimCaches);
}

namespace {

void Count(const Object& object, EngineCensus& census) {
    ++census.objects;
    census.components += static_cast<int>(object.Components().size());
    for (const Object* child : object.Children()) Count(*child, census);
}

}  // namespace

EngineCensus Engine::TakeCensus() const {
    EngineCensus census{.tasks = scheduler_->TaskCount(), .delayedCalls = scheduler_->CallCount()};
    // The roots count themselves, so an engine with nothing in it reports three objects.
    for (const auto* root : {&persistentRoot_, &sceneRoot_, &workshop_}) Count(**root, census);
    return census;
}

size_t Engine::NewSubsystemSlot() {
    static size_t slots = 0;
    return slots++;
}

void Engine::AddSubsystem(size_t slot, std::unique_ptr<Subsystem> subsystem) {
    // Slots are numbered across the whole process, not per engine, so the table can have gaps,
    // which hold null.
    if (slot >= subsystemSlots_.size()) subsystemSlots_.resize(slot + 1);
    subsystemSlots_[slot] = subsystems_.emplace_back(std::move(subsystem)).get();
}

void Engine::RunSubsystems(void (Subsystem::*phase)()) {
    for (size_t i = 0; i < subsystems_.size(); ++i) Guarded([&] { (subsystems_[i].get()->*phase)(); });
}

void Engine::ReportException() {
    ++exceptionCount_;
    try {
        // Rethrows the exception being handled to learn its type, so this may only be called from
        // within a catch block; elsewhere it would end the program.
        throw;
    } catch (const std::exception& exception) {
        WriteLog(LogLevel::Exception, exception.what());
    } catch (...) {
        WriteLog(LogLevel::Exception, "Unknown exception");
    }
}

// The frame loop, and the owner of all that runs in it: the object tree, time, chance, and the subsystems.
// One engine exists at a time. It never reads a clock itself: its host says how long each frame was.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"

class Prefs;
class Scheduler;

// A part of the engine that keeps state of its own, such as fonts or the pointer. Engine::Get makes it on first use,
// and it outlives every object.
class Subsystem {
public:
    virtual ~Subsystem() = default;

    // The phases of a frame, in their order.
    virtual void OnInput() {}
    virtual void OnFixedStep() {}
    virtual void OnAnimate() {}

    virtual void TrimCaches() {}
};

struct EngineConfig {
    std::filesystem::path assetDir;
    std::filesystem::path dataDir;
    std::function<DateTime()> clock;  // UTC.
    uint64_t seed = 0;
    Screen screen;
};

// All in seconds.
struct FrameTime {
    static constexpr float FixedStep = 0.02f;
    static constexpr float LongestStep = 1.f / 3;

    float scale = 1;
    float delta = 0;  // This frame's game time.
    float realDelta = 0;
    double game = 0;  // Since the engine started.
    double real = 0;
    int64_t frame = 0;
};

// What the engine holds at a moment: over hours of play these must level off.
struct EngineCensus {
    int objects = 0;  // Templates' workshop included.
    int components = 0;
    std::size_t tasks = 0;
    std::size_t delayedCalls = 0;
};

class Engine {
public:
    enum class Exit { None, Quit, Restart };

    explicit Engine(EngineConfig config);
    ~Engine();
    static Engine& Current() { return *current_; }
    static Engine* CurrentOrNull() { return current_; }

    // Everything of a frame but the drawing, which the host asks for when it wants it.
    void RunFrame(float realSeconds);
    // Settles requested layouts now, for whoever needs final positions before the frame's end.
    void RunLayout();
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    // How outside services answer: the call is made at the start of the next frame.
    void Post(std::function<void()> call);

    // A builder fills an inactive root, so a scene is wholly wired before any of its callbacks runs.
    void RegisterScene(std::string name, std::function<void(Object& root)> build);
    // Takes effect at the end of the frame.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName_; }
    // Called for each later scene, after its OnCreated and OnEnabled callbacks and before its first runs.
    void OnSceneLoaded(std::function<void(Object& root)> listener);
    // An object "without a parent" is a child of the scene's root.
    Object& SceneRoot() { return *sceneRoot_; }
    Object& PersistentRoot() { return *persistentRoot_; }

    void RegisterTemplate(std::string name, Template make);
    const Template* FindTemplate(std::string_view name) const;

    // The host acts on these after the frame.
    void Quit() { exit_ = Exit::Quit; }
    void Restart() { exit_ = Exit::Restart; }
    Exit RequestedExit() const { return exit_; }
    // The app is ending: callbacks that run now should not start anything new.
    bool IsShuttingDown() const { return shuttingDown_; }

    void ReleaseUnusedMemory();
    EngineCensus TakeCensus() const;

    template <class T>
    T& Get() {
        static const size_t slot = NewSubsystemSlot();
        if (slot >= subsystemSlots_.size() || !subsystemSlots_[slot]) AddSubsystem(slot, std::make_unique<T>());
        return static_cast<T&>(*subsystemSlots_[slot]);
    }

    // Runs a callback so that an exception from it is logged and counted, and the frame goes on.
    template <class Call>
    void Guarded(Call&& call) {
        try {
            call();
        } catch (...) {
            ReportException();
        }
    }
    int ExceptionCount() const { return exceptionCount_; }

    DateTime Now() const { return config_.clock(); }
    const std::filesystem::path& AssetDir() const { return config_.assetDir; }
    const std::filesystem::path& DataDir() const { return config_.dataDir; }
    Prefs& Preferences() { return *prefs_; }

    FrameTime time;
    Screen screen;
    int frameRate = 60;
    int utcOffsetSeconds = 0;
    Random random;       // The game's chances.
    Random looksRandom;  // For what only shows, so that drawing never changes the game.

private:
    friend class Component;
    friend class Object;

    static size_t NewSubsystemSlot();
    void AddSubsystem(size_t slot, std::unique_ptr<Subsystem> subsystem);
    void RunSubsystems(void (Subsystem::*phase)());
    void ReportException();

    void AdvanceTime(float realSeconds);
    void RunPosted();
    void RunFirstRuns();
    void RunFixedSteps();
    void RunList(std::vector<Handle<Component>>& list, void (Component::*callback)(), bool Component::*wanted,
                 bool Component::*listed);
    void Enlist(Component& component);
    void RunDestruction();
    static void Retire(Object& object);
    void ChangeScene();
    void Broadcast(void (Component::*callback)(bool), bool value);

    static inline Engine* current_ = nullptr;

    EngineConfig config_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::vector<Subsystem*> subsystemSlots_;

    std::unique_ptr<Object> persistentRoot_;
    std::unique_ptr<Object> sceneRoot_;
    std::unique_ptr<Object> workshop_;  // Never live: templates are built here.
    std::string sceneName_;
    std::string nextScene_;
    std::map<std::string, std::function<void(Object&)>> scenes_;
    std::map<std::string, Template, std::less<>> templates_;
    std::vector<std::function<void(Object&)>> sceneListeners_;

    std::vector<std::function<void()>> posted_;
    std::vector<Handle<Component>> firstRuns_, fixedStepList_, frameList_, layouts_;
    std::vector<Handle<Object>> doomed_;
    double unsteppedTime_ = 0;

    Exit exit_ = Exit::None;
    bool shuttingDown_ = false;
    int exceptionCount_ = 0;
};

inline float DeltaTime() {
    return Engine::Current().time.delta;
}
inline float RealDeltaTime() {
    return Engine::Current().time.realDelta;
}
inline float TimeScale() {
    return Engine::Current().time.scale;
}
inline void SetTimeScale(float scale) {
    Engine::Current().time.scale = scale;
}
inline DateTime UtcNow() {
    return Engine::Current().Now();
}
// What the clock on the player's wall shows.
inline DateTime LocalNow() {
    return UtcNow().PlusSeconds(Engine::Current().utcOffsetSeconds);
}
inline void ReleaseUnusedMemory() {
    Engine::Current().ReleaseUnusedMemory();
}

// In [min, max): never the upper end, unless the range is empty.
inline int RandomInt(int min, int max) {
    return Engine::Current().random.Int(min, max);
}
// In [min, max]: both ends can come.
inline float RandomFloat(float min, float max) {
    return Engine::Current().random.Float(min, max);
}

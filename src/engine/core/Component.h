// A piece of behaviour on an Object. The engine calls its callbacks; it owns its tasks and delayed calls.
//
// A component that was never live gets no callback, but its own functions can still be called.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

class Component : public Tracked {
public:
    virtual ~Component();

    // Not known yet in the constructor.
    Object& Owner() const { return *owner_; }
    bool IsLive() const { return owner_->IsLive(); }
    bool IsActive() const { return owner_->IsActive(); }
    void SetActive(bool active) { owner_->SetActive(active); }
    bool HasFirstRun() const { return hasFirstRun_; }

    // Runs the task up to its first wait. It ends when it is stopped or the object stops being live; on an object
    // that isn't live it doesn't start.
    void StartTask(std::string_view name, Task task);
    void StartTask(Task task) { StartTask({}, std::move(task)); }
    // Like StartTask, but whether the object is live doesn't matter, and nothing but its destruction stops the task.
    void StartAsync(Task task);
    // A task that is running just now goes on to its next wait.
    void StopTask(std::string_view name);
    void StopAllTasks();

    // On game time. Delayed calls outlive deactivation, not destruction.
    void CallLater(std::string_view name, float seconds, std::function<void()> call);
    void CancelCall(std::string_view name);
    void CancelAllCalls();

protected:
    // The first time the object is live, inside the call that made it so.
    virtual void OnCreated() {}
    // Each time the object becomes live, inside the call that made it so.
    virtual void OnEnabled() {}
    // Once, later, before the first frame or fixed step.
    virtual void OnFirstRun() {}
    // An override must not call these two: they are how the engine learns that a component needs no such call.
    virtual void OnFixedStep() { wantsFixedSteps_ = false; }
    virtual void OnFrame() { wantsFrames_ = false; }
    virtual void OnDisabled() {}
    // Only after OnCreated.
    virtual void OnDestroyed() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    // A child of the live object was added, removed, moved among its siblings, shown or hidden.
    virtual void OnChildrenChanged() {}

    // OnLayout is called once in this frame's layout phase, however often it was asked for.
    void RequestLayout();
    virtual void OnLayout() {}

private:
    friend class Engine;
    friend class Object;
    friend class Scheduler;

    void Create();
    void Enable();
    void Disable();
    void Retire();

    Object* owner_ = nullptr;
    bool created_ = false;
    bool enabled_ = false;
    bool hasFirstRun_ = false;
    bool wantsFixedSteps_ = true;
    bool wantsFrames_ = true;
    bool inFixedStepList_ = false;
    bool inFrameList_ = false;
    bool layoutRequested_ = false;
    int taskCount_ = 0;  // These two spare most components the search for their tasks and calls.
    int callCount_ = 0;
};

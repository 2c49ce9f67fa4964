/*
 * Carries a component through its life and passes its tasks and delayed calls to the engine's
 * scheduler. Create, Enable, Disable and Retire each check or set a flag, which keeps repeated
 * calls from repeating a callback.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Scheduler.h"

Component::~Component() = default;

void Component::StartTask(std::string_view name, Task task) {
    if (IsLive()) Engine::Current().scheduler_->Start(*this, name, std::move(task), Scheduler::Life::WhileLive);
}

void Component::StartAsync(Task task) {
    Engine::Current().scheduler_->Start(*this, {}, std::move(task), Scheduler::Life::UntilDestroyed);
}

void Component::StopTask(std::string_view name) {
    Engine::Current().scheduler_->Stop(*this, name, Scheduler::Life::WhileLive);
}

void Component::StopAllTasks() {
    Engine::Current().scheduler_->Stop(*this, std::nullopt, Scheduler::Life::WhileLive);
}

void Component::CallLater(std::string_view name, float seconds, std::function<void()> call) {
    Engine::Current().scheduler_->CallLater(*this, name, seconds, std::move(call));
}

void Component::CancelCall(std::string_view name) {
    Engine::Current().scheduler_->CancelCalls(*this, name);
}

void Component::CancelAllCalls() {
    Engine::Current().scheduler_->CancelCalls(*this, std::nullopt);
}

void Component::RequestLayout() {
    // The flag keeps a component from being queued twice; Engine::RunLayout clears it before
    // calling OnLayout.
    if (!std::exchange(layoutRequested_, true)) Engine::Current().layouts_.emplace_back(this);
}

void Component::Create() {
    if (created_ || !IsLive()) return;
    created_ = true;
    Engine::Current().Guarded([this] { OnCreated(); });
}

void Component::Enable() {
    if (enabled_ || !IsLive()) return;
    enabled_ = true;
    Engine& engine = Engine::Current();
    // A first-timer waits in firstRuns_, and the engine enlists it after OnFirstRun, so that
    // frames and fixed steps come later.
    if (hasFirstRun_) {
        engine.Enlist(*this);
    } else {
        engine.firstRuns_.emplace_back(this);
    }
    engine.Guarded([this] { OnEnabled(); });
}

void Component::Disable() {
    // Liveness is read afresh, so this does nothing for an object that is live.
    if (IsLive()) return;
    StopAllTasks();
    if (std::exchange(enabled_, false)) Engine::Current().Guarded([this] { OnDisabled(); });
}

void Component::Retire() {
    Engine& engine = Engine::Current();
    // OnDestroyed comes first, so an async task or delayed call that it starts is cancelled below
    // too.
    if (created_) engine.Guarded([this] { OnDestroyed(); });
    engine.scheduler_->Stop(*this, std::nullopt, Scheduler::Life::UntilDestroyed);
    CancelAllCalls();
}

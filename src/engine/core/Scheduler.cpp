/*
 * Keeps running coroutines and delayed calls in two lists and advances them once a frame, tasks
 * before calls. A task runs until it awaits something; the wait then stands in its Run, where
 * IsDue checks it in later frames. Entries that end or lose their owner stay in the lists until
 * the frame's loop is over, so indexes hold while callbacks start or stop others.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Engine.h"

namespace {

// Ten frames of 0.02 s must end a wait of 0.2 s, whichever way their sum was rounded.
constexpr double Tolerance = 1e-5;

}  // namespace

void Scheduler::Start(Component& owner, std::string_view name, Task task, Life life) {
    // On the heap, because the promises point at run.wait, which must stay put when the vector
    // grows.
    Run& run = *runs_.emplace_back(new Run{&owner, std::string(name), life, std::move(task)});
    run.task->coroutine_.promise().wait = &run.wait;
    run.wait.waiting = run.task->coroutine_;
    ++owner.taskCount_;
    // The task runs up to its first wait inside this call.
    Resume(run);
}

void Scheduler::Stop(Component& owner, std::optional<std::string_view> name, Life life) {
    // By index, and not beyond those there now: a scope guard may start another.
    for (size_t i = 0, count = runs_.size(); i < count && owner.taskCount_ > 0; ++i) {
        Run& run = *runs_[i];
        if (run.owner != &owner || !run.task || run.life != life || (name && run.name != *name)) continue;
        run.wait.stopped = true;
        // A coroutine cannot be destroyed while it executes, so a task that stops itself is only
        // marked here, and Resume ends it at its next wait.
        if (!run.isRunning) End(run);
    }
}

void Scheduler::Resume(Run& run) {
    run.isRunning = true;
    run.wait.waiting.resume();
    run.isRunning = false;

    // Asks the outermost task, since the handle just resumed may belong to a task nested in it.
    const bool finished = run.task->coroutine_.done();
    // A failure was kept in the promise; await_resume throws it again, now under the engine's
    // guard.
    if (finished) engine_.Guarded([&run] { run.task->await_resume(); });
    if (finished || run.wait.stopped) return End(run);

    const FrameTime& time = engine_.time;
    run.waitFrame = time.frame;
    run.wakeTime = (run.wait.kind == TaskWait::Kind::RealTime ? time.real : time.game) + run.wait.seconds - Tolerance;
}

void Scheduler::End(Run& run) {
    if (run.owner) --run.owner->taskCount_;
    // Moved out first, because the scope guards that now run may stop this task again.
    const Task ending = std::move(*run.task);
    run.task.reset();
}

bool Scheduler::IsDue(Run& run) {
    const FrameTime& time = engine_.time;
    // A wait begun in this frame is never over in it, so even Seconds(0) lasts until the next.
    if (!run.task || !run.owner || run.waitFrame == time.frame) return false;
    switch (run.wait.kind) {
        case TaskWait::Kind::Frame: return true;
        case TaskWait::Kind::GameTime: return time.game >= run.wakeTime;
        case TaskWait::Kind::RealTime: return time.real >= run.wakeTime;
        case TaskWait::Kind::Condition: break;
    }
    std::optional<bool> over;
    engine_.Guarded([&] { over = run.wait.isOver(run.wait.awaiter); });
    // No answer means that the condition threw, which ends the task.
    if (!over && run.task) End(run);
    return run.task && *over;
}

void Scheduler::CallLater(Component& owner, std::string_view name, float seconds, std::function<void()> call) {
    calls_.push_back({&owner, std::string(name), engine_.time.game + seconds - Tolerance, std::move(call)});
    ++owner.callCount_;
}

void Scheduler::CancelCalls(Component& owner, std::optional<std::string_view> name) {
    for (size_t i = 0; i < calls_.size() && owner.callCount_ > 0; ++i) {
        Call& call = calls_[i];
        if (call.owner != &owner || (name && call.name != *name)) continue;
        call.owner = nullptr;
        --owner.callCount_;
    }
}

void Scheduler::RunFrame() {
    RunTasks();
    RunCalls();
}

void Scheduler::RunTasks() {
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        if (IsDue(*runs_[i])) Resume(*runs_[i]);
    }
    std::erase_if(runs_, [](const auto& run) { return !run->task || !run->owner; });
}

void Scheduler::RunCalls() {
    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        Call& call = calls_[i];
        if (call.dueTime > engine_.time.game || !call.owner) continue;
        // The owner is cleared before the call is made, so a CancelCalls from inside it cannot
        // count it down twice.
        --std::exchange(call.owner, nullptr)->callCount_;
        // Moved out, because the callback may add calls and so move the vector's elements.
        engine_.Guarded(std::function(std::move(call.call)));
    }
    std::erase_if(calls_, [](const Call& call) { return !call.owner; });
}

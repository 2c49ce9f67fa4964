// Runs the components' tasks and delayed calls, in the order they were started. Only Component and Engine use it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Engine;

class Scheduler {
public:
    enum class Life { WhileLive, UntilDestroyed };

    explicit Scheduler(Engine& engine) : engine_(engine) {}

    void Start(Component& owner, std::string_view name, Task task, Life life);
    // Without a name, all of the owner's with that life.
    void Stop(Component& owner, std::optional<std::string_view> name, Life life);
    void CallLater(Component& owner, std::string_view name, float seconds, std::function<void()> call);
    void CancelCalls(Component& owner, std::optional<std::string_view> name);

    void RunFrame();

    std::size_t TaskCount() const { return runs_.size(); }
    std::size_t CallCount() const { return calls_.size(); }

private:
    struct Run {
        Handle<Component> owner;
        std::string name;
        Life life;
        std::optional<Task> task;  // None once it has ended.
        TaskWait wait;
        int64_t waitFrame = 0;
        double wakeTime = 0;
        bool isRunning = false;
    };

    struct Call {
        Handle<Component> owner;  // None once it is made or cancelled.
        std::string name;
        double dueTime;
        std::function<void()> call;
    };

    bool IsDue(Run& run);
    void Resume(Run& run);
    void End(Run& run);
    void RunTasks();
    void RunCalls();

    Engine& engine_;
    std::vector<std::unique_ptr<Run>> runs_;
    std::vector<Call> calls_;
};

// Coroutines for timed flows, and the waits that they can await. A Task does nothing until a component starts it
// or another task awaits it.
//
// Two rules. Take coroutine parameters by value, since the caller's are gone after the first wait. And put clean-up
// in a ScopeGuard, since a stopped task never reaches its last lines.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

// What a chain of tasks is waiting for.
struct TaskWait {
    enum class Kind { Frame, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    float seconds = 0;
    bool (*isOver)(void* awaiter) = nullptr;
    void* awaiter = nullptr;
    std::coroutine_handle<> waiting;
    bool stopped = false;
};

struct TaskPromiseBase {
    struct ReturnToCaller {
        std::coroutine_handle<> caller;
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return caller; }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {caller}; }
    void unhandled_exception() { failure = std::current_exception(); }

    TaskWait* wait = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct TaskResult {
    void return_value(T returned) { value = std::move(returned); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

// A task that answers a value to the task that awaits it.
template <class T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : TaskPromiseBase, TaskResult<T> {
        TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    TaskOf(TaskOf&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    ~TaskOf() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        coroutine_.promise().wait = caller.promise().wait;
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    T await_resume() {
        if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
        return coroutine_.promise().Take();
    }

private:
    friend class Scheduler;
    explicit TaskOf(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

using Task = TaskOf<void>;

struct [[nodiscard]] TimedWait {
    TaskWait::Kind kind;
    float seconds;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        *task.promise().wait = {kind, seconds, nullptr, nullptr, task, task.promise().wait->stopped};
    }
    void await_resume() const {}
};

// Each of these lasts until the next frame at least.
inline TimedWait NextFrame() {
    return {TaskWait::Kind::Frame, 0};
}
inline TimedWait Seconds(float seconds) {
    return {TaskWait::Kind::GameTime, seconds};
}
inline TimedWait RealSeconds(float seconds) {
    return {TaskWait::Kind::RealTime, seconds};
}

template <class Condition, bool Wanted>
struct [[nodiscard]] ConditionWait {
    // g++ 12 destroys such a lambda twice when it is written inside a co_await expression.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture strings and handles by reference");

    Condition condition;

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> task) {
        TaskWait& wait = *task.promise().wait;
        if (!wait.stopped && IsOver(this)) return false;
        wait = {TaskWait::Kind::Condition, 0, &IsOver, this, task, wait.stopped};
        return true;
    }
    void await_resume() const {}

    static bool IsOver(void* self) {
        return static_cast<bool>(static_cast<ConditionWait*>(self)->condition()) == Wanted;
    }
};

// The condition is asked at once, and then every frame.
template <class Condition>
ConditionWait<Condition, true> Until(Condition condition) {
    return {condition};
}
template <class Condition>
ConditionWait<Condition, false> While(Condition condition) {
    return {condition};
}

// Calls its function when the scope is left, by whatever way.
template <class Function>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Function onExit) : onExit_(std::move(onExit)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ~ScopeGuard() { onExit_(); }

private:
    Function onExit_;
};

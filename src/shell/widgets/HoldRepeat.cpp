#include "shell/widgets/HoldRepeat.h"

#include "engine/core/Engine.h"

namespace {
constexpr float kStepWait = 0.05f;
constexpr float kFirstPause = 0.3f;
}  // namespace

HoldRepeat& HoldRepeat::Of(const Component& component) {
    auto* existing = component.Owner().Find<HoldRepeat>();
    return existing ? *existing : component.Owner().Add<HoldRepeat>();
}

void HoldRepeat::Begin(Hold hold) {
    if (held_ || !IsLive()) return;
    // A quick second tap finds the last hold still in its wait. It must neither run beside that one nor roll over
    // a result that would have stopped it.
    StopAllTasks();
    if (StopsAfterWait()) return Stop();
    hold_ = std::move(hold);
    held_ = true;
    StartTask(Repeat());
}

Task HoldRepeat::Repeat() {
    for (bool first = true; held_; first = false) {
        if (!hold_.step()) co_return Stop();
        waiting_ = true;
        const TimedWait wait = hold_.realTime ? RealSeconds(kStepWait) : Seconds(kStepWait);
        co_await wait;
        if (first) co_await RealSeconds(kFirstPause);
        if (StopsAfterWait()) co_return Stop();
    }
}

bool HoldRepeat::StopsAfterWait() {
    return std::exchange(waiting_, false) && hold_.stopsAfterWait && hold_.stopsAfterWait();
}

void HoldRepeat::Stop() {
    held_ = false;
    if (hold_.release) hold_.release();
}

void HoldRepeat::OnDisabled() {
    waiting_ = false;
    if (held_ && !Engine::Current().IsShuttingDown()) Stop();
}

/*
 * Moves the content by writing its vertical offset, the one place where the scroll position is
 * kept. Drags and jumps write it at once, a GlideTo tween writes it as it progresses, and OnFrame
 * spends what the wheel and a flick left in `wheelLeft_` and `velocity_`. Halt stops these motions
 * before a new one starts, or they would pull against each other.
 */
#include "engine/ui/ScrollView.h"

#include "engine/tween/Tween.h"

namespace {

constexpr float kUnitsPerNotch = 150;
// The share of a drag that still counts beyond an end.
constexpr float kDragBeyondEnd = 0.35f;
constexpr float kSlowestGlide = 12;
// Rates of decay, per second.
constexpr float kFriction = 2.6f, kBrakeBeyondEnd = 35, kSpringBack = 14, kWheelEase = 20, kFlickMemory = 22;

float ShareGone(float rate) {
    // Exponential decay, so the result doesn't depend on the frame rate: at rate 14, 0.05 seconds
    // take about half.
    return 1 - std::exp(-rate * RealDeltaTime());
}

}  // namespace

float ScrollView::Range() const {
    return std::max(0.f, content->Size().y - Owner().Size().y);
}

float ScrollView::SettledRange() {
    // Content resized earlier in the frame must have its final height before the range is read.
    Engine::Current().RunLayout();
    return Range();
}

float ScrollView::Overshoot() {
    // Negative above the top, positive past the bottom, 0 between them.
    return Scrolled() <= 0 ? Scrolled() : std::max(0.f, Scrolled() - Range());
}

float ScrollView::VerticalPosition() {
    const float range = SettledRange();
    return range > 0 ? 1 - Scrolled() / range : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    Halt();
    Scrolled() = (1 - std::clamp(position, 0.f, 1.f)) * SettledRange();
}

void ScrollView::GlideTo(float position, float seconds) {
    Halt();
    const float from = VerticalPosition();
    tween::Progress(*this, seconds, [this, from, to = std::clamp(position, 0.f, 1.f)](float progress) {
        // Reads the range at each step, so the glide stays right if the content's height changes
        // on the way.
        Scrolled() = (1 - Lerp(from, to, progress)) * Range();
    }).OnRealTime();
}

void ScrollView::ScrollTo(const Object& descendant) {
    Halt();
    Scrolled() = OffsetShowing(descendant);
}

float ScrollView::OffsetShowing(const Object& descendant) {
    const float range = SettledRange();
    const Rect view = Owner().LocalRect();
    const Rect target = (Owner().ToGlobal().Inverse() * descendant.ToGlobal()).BoundsOf(descendant.LocalRect());
    // In a view from 0 to 100, a target from -30 to 20 moves up by 30 and one from 90 to 130 down
    // by 30. For a target taller than the view, the top wins.
    const float move = std::min(std::max(0.f, view.y - target.y), view.Max().y - target.Max().y);
    return std::clamp(Scrolled() + move, 0.f, range);
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
    if (!std::exchange(dragging_, true)) Halt();
    const Affine toLocal = Owner().ToGlobal().Inverse();
    const float wanted = (toLocal * to).y - (toLocal * from).y;
    const float before = Overshoot();
    Scrolled() += wanted;
    // The full move is made first, then 65% of its part beyond the end is taken back: with a range
    // of 500, going from 490 by 30 ends at 507.
    const float resisted = (Overshoot() - before) * (1 - kDragBeyondEnd);
    Scrolled() -= resisted;
    draggedThisFrame_ += wanted - resisted;
}

void ScrollView::OnWheel(float notches) {
    // Adds to what is left of earlier notches, so it has to be worked out before Halt clears that.
    const float goal = std::clamp(Scrolled() + wheelLeft_ - notches * kUnitsPerNotch, 0.f, Range());
    Halt();
    wheelLeft_ = goal - Scrolled();
}

void ScrollView::Halt() {
    tween::Kill(*this);
    velocity_ = wheelLeft_ = 0;
}

void ScrollView::OnDisabled() {
    velocity_ = wheelLeft_ = 0;
    dragging_ = false;
}

void ScrollView::OnFrame() {
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (!content || RealDeltaTime() <= 0) return;
    if (dragging_) {
        // A running average, so a pointer held still before letting go leaves little or no flick.
        velocity_ = Lerp(velocity_, dragged / RealDeltaTime(), ShareGone(kFlickMemory));
        return;
    }
    const float overshoot = Overshoot();
    if (velocity_ == 0 && wheelLeft_ == 0 && overshoot == 0) return;

    // The last half unit of either way is covered at once, so that the view comes to rest.
    const auto stepOf = [](float way, float rate) { return std::abs(way) < 0.5f ? way : way * ShareGone(rate); };
    const float wheeled = stepOf(wheelLeft_, kWheelEase);
    wheelLeft_ -= wheeled;
    velocity_ *= 1 - ShareGone(overshoot != 0 ? kBrakeBeyondEnd : kFriction);
    if (std::abs(velocity_) < kSlowestGlide) velocity_ = 0;
    Scrolled() += wheeled + velocity_ * RealDeltaTime() - stepOf(overshoot, kSpringBack);
}

// Tweens: values that change over time by themselves.
//
//     tween::Fill(*img_gauge, 0.5f, 0.3f).After(0.1f).With(Ease::Linear).OnComplete([this] { ... });
//
// A tween eases out-quad on game time unless told otherwise, and reads its starting value when it begins, after its
// delay. It goes on while its target is hidden and dies with it. Moves, scales and punches have the Object as their
// target; fades, tints and fills have the component.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

// Only good for chaining settings onto a tween just made: don't keep the reference.
class Tween {
public:
    Tween& With(Ease ease);
    Tween& With(Curve curve);
    Tween& After(float delay);
    Tween& OnRealTime(bool realTime = true);
    Tween& OnStart(std::function<void()> call);
    // Not called when the tween is killed.
    Tween& OnComplete(std::function<void()> call);

private:
    friend class Tweens;

    void Advance(float seconds);

    Handle<const Tracked> target_;
    std::function<void(float progress)> apply_;
    std::function<void()> onStart_, onComplete_;
    std::optional<Curve> curve_;
    Ease ease_ = Ease::OutQuad;
    float duration_ = 0;
    float elapsed_ = 0;  // Negative during the delay.
    bool realTime_ = false;
    bool over_ = false;
};

namespace tween {

// Calls `apply` every frame with the eased progress, which ends at 1.
Tween& Progress(const Tracked& target, float seconds, std::function<void(float progress)> apply);

// Leaves the values where they are.
void Kill(const Tracked& target);

template <class T, class Get, class Set>
Tween& Property(const Tracked& target, Get get, Set set, T to, float seconds) {
    return Progress(target, seconds, [=, from = std::optional<T>()](float progress) mutable {
        if (!from) from = get();
        set(Lerp(*from, to, progress));
    });
}

// `field` must live as long as `target`.
template <class T>
Tween& Field(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
    return Property(
        target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

// To a global position.
Tween& Move(Object& object, Vec3 to, float seconds);
Tween& Move(Object& object, Vec2 to, float seconds);
Tween& MoveX(Object& object, float x, float seconds);
Tween& MoveY(Object& object, float y, float seconds);
Tween& MoveLocal(Object& object, Vec2 offset, float seconds);
Tween& Scale(Object& object, Vec2 to, float seconds);
Tween& Scale(Object& object, float to, float seconds);
Tween& Rotate(Object& object, float degrees, float seconds);

// Kills the object's tweens, sets its scale to `from` and lets it settle to 1.
Tween& Bump(Object& object, float from, float seconds);

// Swings out by `punch` and dies down, on top of whatever else moves the object. `vibrato` is swings a second;
// `elasticity`, from 0 to 1, is how far they go to the other side.
Tween& PunchPosition(Object& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween& PunchScale(Object& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween& Shake(Object& object, float strength, float seconds, int vibrato = 10);

// For any component with a `color`, or a `fill`.
template <class Graphic>
Tween& Fade(Graphic& graphic, float alpha, float seconds) {
    return Field(graphic, graphic.color.a, alpha, seconds);
}
template <class Graphic>
Tween& Tint(Graphic& graphic, Color color, float seconds) {
    return Field(graphic, graphic.color, color, seconds);
}
template <class Graphic>
Tween& Fill(Graphic& graphic, float fill, float seconds) {
    return Field(graphic, graphic.fill, fill, seconds);
}

}  // namespace tween

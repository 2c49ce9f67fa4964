/*
 * Runs all tweens and builds the ready-made ones. Each of those ends in Progress, which adds a
 * tween with default settings; the chained calls then change it before it first advances.
 * OnAnimate moves every tween on by the frame's time, and Advance counts through the delay, passes
 * eased progress to apply_ and finishes. Tweens that are finished, killed or without a target are
 * removed after the pass.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Engine.h"

class Tweens : public Subsystem {
public:
    Tween& Add(const Tracked& target, float seconds, std::function<void(float)> apply) {
        // Held by pointer so that the tween stays put when the list grows: the caller chains on
        // this reference, and a callback may add tweens while another is advancing.
        Tween& tween = *running_.emplace_back(std::make_unique<Tween>());
        tween.target_ = &target;
        tween.duration_ = seconds;
        tween.apply_ = std::move(apply);
        return tween;
    }

    void Kill(const Tracked& target) {
        for (const auto& tween : running_) {
            // Only marked, since this may be called from a tween's own callback, whose function
            // must not be destroyed while it runs.
            if (tween->target_ == &target) tween->over_ = true;
        }
    }

private:
    void OnAnimate() override {
        Engine& engine = Engine::Current();
        // The count is taken beforehand, so tweens added by callbacks wait for the next frame.
        for (size_t i = 0, count = running_.size(); i < count; ++i) {
            Tween& tween = *running_[i];
            const float seconds = tween.realTime_ ? engine.time.realDelta : engine.time.delta;
            // While the clock stands still, nothing is called, not even with unchanged progress.
            if (!tween.over_ && tween.target_ && seconds > 0) engine.Guarded([&] { tween.Advance(seconds); });
        }
        std::erase_if(running_, [](const auto& tween) { return tween->over_ || !tween->target_; });
    }

    std::vector<std::unique_ptr<Tween>> running_;
};

Tween& Tween::With(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::With(Curve curve) {
    // A curve wins over an ease, whichever was set last.
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::After(float delay) {
    // Time starts below zero and the delay is over when it passes zero. What a frame overshoots
    // counts towards the tween: a delay of 0.1 after three frames of 0.04 leaves 0.02 elapsed.
    elapsed_ = -delay;
    return *this;
}

Tween& Tween::OnRealTime(bool realTime) {
    realTime_ = realTime;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> call) {
    onStart_ = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    onComplete_ = std::move(call);
    return *this;
}

void Tween::Advance(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ <= 0) return;
    // Emptied before the call, so it runs once. It may kill this very tween, hence the check that
    // follows.
    if (onStart_) std::exchange(onStart_, nullptr)();
    if (over_) return;
    // The small margin spares an extra frame when rounding leaves the sum just short. A duration
    // of zero goes straight to the end without dividing by it.
    if (elapsed_ < duration_ - 1e-5f) {
        const float t = elapsed_ / duration_;
        return apply_(curve_ ? curve_->At(t) : Eased(ease_, t));
    }
    // Set before the callbacks, so that one that throws is not run again on the next frame.
    over_ = true;
    apply_(curve_ ? curve_->At(1) : 1);
    if (onComplete_) onComplete_();
}

namespace tween {
namespace {

// Adds `offsetAt(t)` to the field by its changes alone, so that other movers of the field are not undone.
template <class Offset>
Tween& Disturb(Object& object, Vec2& field, float seconds, Offset offsetAt) {
    // `applied` is what this tween has put into the field so far. Offsets of 3 and then 5 add 3
    // and then 2. An offset that ends at zero leaves nothing behind, but a kill midway leaves the
    // part applied.
    const auto apply = [&field, offsetAt, applied = Vec2(0)](float t) mutable {
        const Vec2 offset = offsetAt(t);
        field += offset - std::exchange(applied, offset);
    };
    return Progress(object, seconds, apply).With(Ease::Linear);
}

Tween& Punch(Object& object, Vec2& field, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // A whole number of half waves, so the last ends at rest. At vibrato 10, 0.25 seconds gives
    // 2.5, cut to 2: one swing out and one to the other side.
    const float swings = std::max(2.f, std::floor(vibrato * seconds));
    return Disturb(object, field, seconds, [=](float t) {
        const float swing = std::sin(t * swings * Pi) * (1 - t);
        return punch * (swing < 0 ? swing * elasticity : swing);
    });
}

}  // namespace

Tween& Progress(const Tracked& target, float seconds, std::function<void(float)> apply) {
    return Engine::Current().Get<Tweens>().Add(target, seconds, std::move(apply));
}

void Kill(const Tracked& target) {
    Engine::Current().Get<Tweens>().Kill(target);
}

Tween& Move(Object& object, Vec3 to, float seconds) {
    return Property(
        object, [&object] { return object.Position(); }, [&object](Vec3 at) { object.SetPosition(at); }, to, seconds);
}

Tween& Move(Object& object, Vec2 to, float seconds) {
    // The depth is read now, not after the delay as the starting position is.
    return Move(object, Vec3(to, object.Position().z), seconds);
}

Tween& MoveX(Object& object, float x, float seconds) {
    return Property(
        object, [&object] { return object.X(); }, [&object](float at) { object.SetX(at); }, x, seconds);
}

Tween& MoveY(Object& object, float y, float seconds) {
    return Property(
        object, [&object] { return object.Position().y; }, [&object](float at) { object.SetY(at); }, y, seconds);
}

Tween& MoveLocal(Object& object, Vec2 offset, float seconds) {
    return Field(object, object.place.offset, offset, seconds);
}

Tween& Scale(Object& object, Vec2 to, float seconds) {
    return Field(object, object.scale, to, seconds);
}

Tween& Scale(Object& object, float to, float seconds) {
    return Scale(object, Vec2(to), seconds);
}

Tween& Rotate(Object& object, float degrees, float seconds) {
    return Field(object, object.rotation, degrees, seconds);
}

Tween& Bump(Object& object, float from, float seconds) {
    // Kill marks only the tweens already there, so the one made below lives on.
    Kill(object);
    object.scale = Vec2(from);
    return Scale(object, 1, seconds);
}

Tween& PunchPosition(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, object.place.offset, punch, seconds, vibrato, elasticity);
}

Tween& PunchScale(Object& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, object.scale, punch, seconds, vibrato, elasticity);
}

Tween& Shake(Object& object, float strength, float seconds, int vibrato) {
    return Disturb(object, object.place.offset, seconds, [=](float t) {
        // The two axes swing at different rates, which keeps the path from being a plain line. The
        // fading factor brings both back to zero at the end.
        const float phase = t * seconds * vibrato * Pi;
        return Vec2(std::sin(phase * 1.7f), std::sin(phase * 1.1f + 2)) * strength * (1 - t);
    });
}

}  // namespace tween

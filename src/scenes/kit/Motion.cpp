/*
 * Moves, scales, turns and fades objects as they are drawn. Animate attaches a Motion, which asks
 * a function for the pose at the current time and applies it to the painter's state. The named
 * motions are such functions, built on Swing or a steady turn when endless and on Progress when
 * they run once. Hiding is done by separate components, and FloatAway joins one to a motion.
 */
#include "scenes/kit/Motion.h"

#include "engine/draw/Painter.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasEffect.h"
#include "shell/widgets/EventRelays.h"

namespace kit {

namespace {

class Motion final : public CanvasEffect {
public:
    Motion(std::function<Pose(float)> poseAt, Clock clock) : poseAt_(std::move(poseAt)), clock_(clock) {}

    void Apply(Painter& painter, const Rect&) override {
        // The difference is taken in double and only then narrowed, so motion stays smooth however
        // large the clock has grown.
        const Pose pose = poseAt_(static_cast<float>(Now() - shownAt_));
        painter.state.transform = painter.state.transform * Affine::From(pose.offset, pose.degrees, pose.scale);
        // Opacity multiplies what the painter already has: 0.5 on a state of 0.5 draws at 0.25.
        painter.state.opacity *= std::clamp(pose.opacity, 0.f, 1.f);
    }

private:
    // Resetting the start here is what replays a motion at each showing.
    void OnEnabled() override { shownAt_ = Now(); }
    double Now() const { return clock_ == Clock::Real ? Engine::Current().time.real : Engine::Current().time.game; }

    std::function<Pose(float)> poseAt_;
    Clock clock_;
    double shownAt_ = 0;
};

class RealTimeHider final : public Component {
public:
    explicit RealTimeHider(float seconds) : seconds_(seconds) {}

private:
    // Each enabling starts a new countdown.
    void OnEnabled() override { StartTask(HideLater()); }
    Task HideLater() {
        co_await RealSeconds(seconds_);
        SetActive(false);
    }

    float seconds_;
};

// From 0 to 1 and back.
float Swing(float seconds, float period) {
    // With a period of 1 this gives 0 at 0 s, 0.5 at 0.25 s, 1 at 0.5 s and 0 again at 1 s.
    // Starting from 0 means that an object appears in its resting pose. The period must not be
    // zero.
    return 0.5f - 0.5f * std::cos(2 * Pi * seconds / period);
}

// Times below 0 count as 0, which FloatAway relies on for its delayed fade; from `duration` on the
// result is exactly 1.
float Progress(Ease ease, float seconds, float duration) {
    return seconds >= duration ? 1 : Eased(ease, std::max(seconds, 0.f) / duration);
}

}  // namespace

Object& Animate(Node node, std::function<Pose(float)> poseAt, Clock clock) {
    return node->Add<Motion>(std::move(poseAt), clock).Owner();
}

Object& Pulse(Node node, float amount, float period) {
    return Animate(node, [=](float t) { return Pose{.scale = Vec2(1 + amount * Swing(t, period))}; });
}

Object& Bob(Node node, Vec2 reach, float period) {
    return Animate(node, [=](float t) { return Pose{.offset = reach * Swing(t, period)}; });
}

Object& Blink(Node node, float faintest, float period) {
    return Animate(node, [=](float t) { return Pose{.opacity = Lerp(1.f, faintest, Swing(t, period))}; });
}

Object& Spin(Node node, float degreesPerSecond) {
    // Wrapping keeps the angle small: at -60 degrees a second, 7 seconds give -420, which becomes
    // -60.
    return Animate(node, [=](float t) { return Pose{.degrees = std::fmod(t * degreesPerSecond, 360.f)}; });
}

Object& PopIn(Node node, float fromScale, float seconds) {
    return Animate(node, [=](float t) {
        // OutBack overshoots the full size before settling. The opacity is complete after a third
        // of the time, so the overshoot is seen at full strength.
        return Pose{.scale = Vec2(Lerp(fromScale, 1.f, Progress(Ease::OutBack, t, seconds))),
                    .opacity = Progress(Ease::OutQuad, t, seconds / 3)};
    });
}

Object& FadeIn(Node node, float seconds) {
    return Animate(node, [=](float t) { return Pose{.opacity = Progress(Ease::OutQuad, t, seconds)}; });
}

Object& SlideIn(Node node, Vec2 from, float seconds) {
    return Animate(node, [=](float t) {
        const float progress = Progress(Ease::OutCubic, t, seconds);
        return Pose{.offset = from * (1 - progress), .opacity = progress};
    });
}

Object& HideAfter(Node node, float seconds, Clock clock) {
    if (clock == Clock::Real) return node->Add<RealTimeHider>(seconds).Owner();
    return node->Add<AutoDisable_N_AniEvent>(seconds).Owner();
}

Object& FloatAway(Node node, float rise, float seconds, Clock clock) {
    const auto poseAt = [=](float t) {
        // With 0.8 seconds, the pop ends at 0.16 and the fade runs from 0.48 to 0.8.
        return Pose{.offset = {0, rise * Progress(Ease::OutCubic, t, seconds)},
                    .scale = Vec2(Lerp(0.5f, 1.f, Progress(Ease::OutBack, t, seconds / 5))),
                    .opacity = 1 - Progress(Ease::InQuad, t - seconds * 0.6f, seconds * 0.4f)};
    };
    // Both take the same clock, so the object is hidden just as its fade ends, even when game time
    // and real time differ.
    return HideAfter(Animate(node, poseAt, clock), seconds, clock);
}

}  // namespace kit

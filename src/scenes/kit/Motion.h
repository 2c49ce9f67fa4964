// Decorative motion. It is worked out only when drawn, starts afresh each time its object is shown, and leaves the
// object's real transform alone, so it disturbs neither tweens nor the pointer. Each function answers the object.
#pragma once

#include <functional>

#include "scenes/kit/Basics.h"

namespace kit {

struct Pose {
    Vec2 offset{0};
    Vec2 scale{1};
    float degrees = 0;
    float opacity = 1;
};

enum class Clock { Real, Game };

// `poseAt` is given the seconds since the object was shown.
Object& Animate(Node node, std::function<Pose(float seconds)> poseAt, Clock clock = Clock::Real);

// Endless; periods are in seconds.
Object& Pulse(Node node, float amount = 0.08f, float period = 1);
Object& Bob(Node node, Vec2 reach = {0, 10}, float period = 1.6f);
Object& Blink(Node node, float faintest = 0.35f, float period = 1.2f);
Object& Spin(Node node, float degreesPerSecond = -60);

// Once, at each showing.
Object& PopIn(Node node, float fromScale = 0.8f, float seconds = 0.22f);
Object& FadeIn(Node node, float seconds = 0.15f);
Object& SlideIn(Node node, Vec2 from, float seconds = 0.22f);

// These hide the object at their end.
Object& HideAfter(Node node, float seconds, Clock clock = Clock::Game);
// Pops up, rises and fades, as a level-up mark does.
Object& FloatAway(Node node, float rise = 90, float seconds = 0.8f, Clock clock = Clock::Game);

}  // namespace kit

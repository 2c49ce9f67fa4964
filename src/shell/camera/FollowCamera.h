// Moves its object after a target in the fixed step, with a dead zone, bounds and smoothing.
#pragma once

#include "engine/core/Component.h"

class FollowCamera : public Component {
public:
    Handle<Object> target;
    // These bound the target's position, before the offset.
    float minMoveX = 0, maxMoveX = 0, lowMoveY = 0, highMoveY = 0;
    Vec2 ignoreGap{0};
    Vec3 Offset{0};
    float smoothTime = 0.1f;  // Seconds; 0 jumps.

private:
    void OnFixedStep() override;

    Vec3 cameraVelocity{0};
};

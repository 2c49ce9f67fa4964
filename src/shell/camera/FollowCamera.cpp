/*
 * Each fixed step finds a goal for x and for y separately, and z stays as it is.
 */
#include "shell/camera/FollowCamera.h"

#include "engine/core/Engine.h"

void FollowCamera::OnFixedStep() {
    if (!target) return;
    const Vec3 camera = Owner().Position();
    const Vec3 followed = target->Position();
    // Returns the camera's own coordinate inside the dead zone. Beyond it, bounds of 0 to 10 and
    // an offset of 2 turn a target at 14 into a goal of 12.
    const auto goalOn = [&](int axis, float low, float high) {
        if (std::abs(followed[axis] + Offset[axis] - camera[axis]) <= ignoreGap[axis]) return camera[axis];
        return (followed[axis] < low ? low : std::min(followed[axis], high)) + Offset[axis];
    };
    const Vec3 targetPosition{goalOn(0, minMoveX, maxMoveX), goalOn(1, lowMoveY, highMoveY), camera.z};
    Owner().SetPosition(smoothTime > 0
                            ? SmoothTowards(camera, targetPosition, cameraVelocity, smoothTime, FrameTime::FixedStep)
                            : targetPosition);
}

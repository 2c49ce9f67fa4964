/*
 * Each fixed step eases the camera's x toward the target's plus xOffset.
 */
#include "battle/InGameCameraFllow.h"

#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"

void InGameCameraFllow::OnCreated() {
    cam = &Owner().Get<Camera>();
}

void InGameCameraFllow::OnFixedStep() {
    if (!target) return;
    const float targetX = target->X();
    // At or beyond either bound the camera holds its place; it is not clamped to the edge.
    if (targetX <= minMoveX || targetX >= maxMoveX) return;
    const Vec3 from = Owner().Position();
    const Vec3 goal{targetX + xOffset, from.y, from.z};
    Owner().SetPosition(SmoothTowards(from, goal, cameraVelocity, smoothTime, FrameTime::FixedStep));
}

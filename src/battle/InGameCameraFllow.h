// Keeps the camera beside its target, smoothly, while the target is within a stretch of the map.
#pragma once

#include "engine/core/Component.h"

class Camera;

class InGameCameraFllow : public Component {
public:
    float minMoveX = 0, maxMoveX = 0;
    float xOffset = 0;
    float smoothTime = 0.05f;
    Object* target = nullptr;
    Camera* cam = nullptr;

private:
    void OnCreated() override;
    void OnFixedStep() override;

    Vec3 cameraVelocity{0};
};

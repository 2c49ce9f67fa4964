// Gives the main camera a size that suits the screen's shape and orientation, starting from the size it was built with.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Screen.h"

class MultiOrthSize2dCam : public Component {
public:
    void SetCameraOrthoSize();
    // World units in half of the screen's height.
    float NowSetOrthSize() const { return SetOrientOrthSize; }

    Vec2 ResolutuinStandard{720, 1280};
    bool UseHeight_Static = false;  // A screen wider than the standard keeps the height, not the width.

private:
    void OnFirstRun() override;
    void OnFrame() override;

    float SetOrthSize = 64;
    float SetOrientOrthSize = 64;
    Orientation lastOrientation = Orientation::AutoRotation;
};

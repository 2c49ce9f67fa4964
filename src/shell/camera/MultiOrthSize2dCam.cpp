/*
 * Scales a base size by the screen's shape, again whenever the orientation changes. A change of
 * pixels alone does not refit.
 */
#include "shell/camera/MultiOrthSize2dCam.h"

#include "shell/camera/ScreenFit.h"

void MultiOrthSize2dCam::OnFirstRun() {
    // Read once, before the first fit writes to the camera; a later reading would scale an already
    // scaled size.
    if (const Camera* camera = Camera::Main()) SetOrthSize = camera->orthographicSize;
    SetCameraOrthoSize();
}

void MultiOrthSize2dCam::OnFrame() {
    if (CurrentScreen().orientation != lastOrientation) SetCameraOrthoSize();
}

void MultiOrthSize2dCam::SetCameraOrthoSize() {
    const Screen& screen = CurrentScreen();
    lastOrientation = screen.orientation;
    const bool portrait = lastOrientation == Orientation::Portrait;
    const float shorter = std::min(screen.pixels.x, screen.pixels.y);
    const float longer = std::max(screen.pixels.x, screen.pixels.y);
    const float aspect = portrait ? shorter / longer : longer / shorter;
    const float standard =
        portrait ? ResolutuinStandard.x / ResolutuinStandard.y : ResolutuinStandard.y / ResolutuinStandard.x;

    // A portrait screen of 1080 by 2400 has an aspect of 0.45 against 0.5625, so the factor is
    // 1.25 and a base of 64 becomes 80.
    const float widthFit = UseHeight_Static && aspect >= standard ? 1 : standard / aspect;
    SetOrientOrthSize = widthFit * SetOrthSize * (portrait ? 1 : 0.5f);
    if (Camera* camera = Camera::Main()) SetHalfHeight(*camera, SetOrientOrthSize);
}

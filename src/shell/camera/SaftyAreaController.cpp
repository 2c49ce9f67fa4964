/*
 * Refresh fits the object and starts a loop that compares the screen with the orientation and area
 * of the last fit. A difference leads to a new fit, which updates both.
 */
#include "shell/camera/SaftyAreaController.h"

#include "shell/camera/ScreenFit.h"

void SaftyAreaController::OnEnabled() {
    // The first enabling is left to OnFirstRun; later ones fit again and restart the loop.
    if (HasFirstRun()) Refresh();
}

void SaftyAreaController::Refresh() {
    FitToScreen();
    // Without this, each Refresh would leave one more endless loop running.
    StopTask("CheckSafeAreaChange");
    StartTask("CheckSafeAreaChange", CheckSafeAreaChange());
}

void SaftyAreaController::FitToScreen() {
    currentOrientation = CurrentScreen().orientation;
    ApplySafeArea(CurrentScreen().SafeArea());
}

void SaftyAreaController::ApplySafeArea(const Rect& area) {
    LastSafeArea = area;
    const Rect safe = AsFractions(area, CurrentScreen().pixels);
    Placement& place = Owner().place;
    // An axis that is not fitted keeps its anchors.
    if (Fit_Horizontal) {
        place.anchorMin.x = safe.Min().x;
        place.anchorMax.x = safe.Max().x;
    }
    if (Fit_Vertical) {
        place.anchorMin.y = UseBottomFit ? safe.Min().y : 0;
        place.anchorMax.y = safe.Max().y;
    }
}

Task SaftyAreaController::CheckSafeAreaChange() {
    for (;;) {
        co_await Seconds(Delay_AutoSafeAreaFit);
        const Screen& screen = CurrentScreen();
        if (screen.orientation != currentOrientation || screen.SafeArea() != LastSafeArea) FitToScreen();
    }
}

// Anchors chosen sides of its object to the screen's safe area. It looks for a change at intervals of game time, so
// not while the game is frozen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Screen.h"

class SaftyAreaController : public Component {
public:
    void Refresh();
    void ApplySafeArea(const Rect& area);

    bool Fit_Horizontal = true;
    bool Fit_Vertical = true;
    bool UseBottomFit = true;  // Off, the panel reaches the bottom edge.
    float Delay_AutoSafeAreaFit = 0.1f;

private:
    void OnFirstRun() override { Refresh(); }
    void OnEnabled() override;
    Task CheckSafeAreaChange();
    void FitToScreen();

    Rect LastSafeArea;
    Orientation currentOrientation = Orientation::AutoRotation;
};

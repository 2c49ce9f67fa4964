// Keeps its object anchored to the screen's safe area, looking for a change every frame.
#pragma once

#include "engine/core/Component.h"

class SafetyAreaRoot : public Component {
public:
    void SetSafeAreaAnchor();

private:
    void OnFirstRun() override { SetSafeAreaAnchor(); }
    void OnFrame() override;

    Rect lastSafeArea;
};

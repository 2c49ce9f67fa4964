// Makes a drag begin after the same distance in centimetres on every screen.
#pragma once

#include "engine/ui/Pointer.h"

class MutiResDragHolder : public Component {
public:
    void SetDragThreshold() const {
        Pointer::Get().dragThresholdPixels =
            std::trunc(dragThresholdCM * Engine::Current().screen.dotsPerInch / inchToCm);
    }

    float dragThresholdCM = 0.5f;

private:
    static constexpr float inchToCm = 2.54f;

    void OnFirstRun() override { SetDragThreshold(); }
};

// The notice that shows the battle power before and after a change. Changes too small to show add up until they do.
#pragma once

#include "engine/core/Component.h"

class Label;

class Ctr_ChangePower : public Component {
public:
    void InitSet();
    // Shows the object, which hides itself.
    void CheckShowPowerChange();

    Label *lbl_lastPower = nullptr, *lbl_nowPower = nullptr;
    Color color_up, color_down;
    int64_t lastPower = 0;
};

// A value from 0 to 1, set by dragging a knob from left to right.
#pragma once

#include "engine/ui/Control.h"

class Image;

class Slider : public Control {
public:
    using Control::Control;

    float Value() const { return value_; }
    void SetValue(float value);

    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 from, Vec2 to) override;

    Object* knob = nullptr;  // travels over the width of its parent
    Image* bar = nullptr;    // filled up to the value; may be absent

private:
    float value_ = 0;
};

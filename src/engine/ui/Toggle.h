// A control that a click switches on and off.
#pragma once

#include "engine/ui/Control.h"

class Toggle : public Control {
public:
    using Control::Control;

    bool IsOn() const { return on_; }
    // Calls onChange when the value changes.
    void SetOn(bool on);
    void OnClick() override;

    Object* mark = nullptr;  // shown while on
    std::function<void(bool on)> onChange;

private:
    bool on_ = false;
};

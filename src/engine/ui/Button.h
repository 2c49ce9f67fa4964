// A control that is clicked, or held (see Control::onPress).
#pragma once

#include "engine/ui/Control.h"

class Button : public Control {
public:
    using Control::Control;

    void OnClick() override {
        if (onClick && IsInteractable()) onClick();
    }

    std::function<void()> onClick;
};

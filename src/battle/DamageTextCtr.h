// A damage number with a shadow of its own.
#pragma once

#include <string>

#include "engine/core/Component.h"

class Label;

class DamageTextCtr : public Component {
public:
    void SetDamageText(const std::string& text);

    Label *text_damage = nullptr, *text_shadow = nullptr;
};

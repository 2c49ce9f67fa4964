// A price reads white while the player can pay it and red while not, on every screen that shows one.
#pragma once

#include <cstdint>

#include "engine/ui/Label.h"

inline void ColorCost(Label& label, int64_t price, int64_t owned) {
    label.color = owned >= price ? Color::White : Color::Red;
}

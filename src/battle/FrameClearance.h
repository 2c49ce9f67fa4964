// What the fight's own pop-ups over the battlefield, the enemies' bars and the damage numbers, keep clear of: the
// frame's controls and texts (side buttons and their names, the stage panel and its timer, currencies, toasts, the
// speech bubble), in canvas units from the bottom left. They seldom move, so they are gathered anew at most every
// tenth of a second of real time.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace frame_clearance {

// Space kept between a pop-up and what it keeps clear of.
inline constexpr float Gap = 6;

const std::vector<Rect>& Obstacles();
bool Meet(const Rect& a, const Rect& b, float gap = Gap);
// Moved down as little as it takes to clear every obstacle that it would meet: under the side buttons' names where a
// big boss's head reaches up among them.
Rect HeldBelow(Rect box);

}  // namespace frame_clearance

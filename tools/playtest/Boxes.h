// What a frame draws, thing by thing, as boxes: how the fight's numbers, bars and fighters are measured against the
// frame and each other.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct DrawnBox {
    // "control", "text", "number", "fighter", "bar" or "soul".
    std::string kind;
    // A control's or a label's; for a number, a fighter and a bar, the fighter's: "mage" or a monster's id.
    std::string name;
    std::string text;  // of a text or a number
    Rect box;          // in canvas units from the top left
};

// Of what the frame draws at more than half opacity, each thing once, under its own kind: a number's label is the
// number, while a bar's amount is a text of its own.
std::vector<DrawnBox> DrawnBoxes();

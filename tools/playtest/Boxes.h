// What a frame draws, thing by thing, as boxes: how the fight's numbers, bars and fighters are measured against the
// frame and each other.
#pragma once

#include <map>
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

// Checks a frame's boxes against the fight's rules of legibility: a number meets no control, text or bar, nor the
// mage when it is about an enemy, overlaps no other number by more than a tenth of the smaller, and stands within
// 150 units across of its fighter (or of where that last stood); an enemy's bar meets no control, no text of the frame
// and no other bar. One answer a breach. It remembers where each fighter was last seen, frame to frame.
class FightRules {
public:
    std::vector<std::string> Breaches(const std::vector<DrawnBox>& boxes);

private:
    std::map<std::string, std::vector<Rect>> lastSeen_;
};

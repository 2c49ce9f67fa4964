// The looks of the status menu's artifact panel, of its two popups and of the artifact reveal.
#pragma once

class Ctr_StatusMenu;
class Object;

// The third panel of the menu: the equip slots, the AP, the count against the cap and the grid of owned artifacts.
Object& BuildArtifactPanel(Object& parent, Ctr_StatusMenu& menu);
// Hidden, in the frame's popup root: the detail popup, the slot-choice popup and the reveal. Build the panel first.
void BuildArtifactPopups(Object& popups, Ctr_StatusMenu& menu);

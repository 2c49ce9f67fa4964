// The game scene's dialog, and the popups of the in-game frame that are built beside it.
#pragma once

class Ctr_Bless;
class Ctr_Dialog;
class Object;

// Hidden, over everything else of the frame: build it last.
Ctr_Dialog& BuildGameDialog(Object& canvas);
// Hidden, in the frame's popup root.
Ctr_Bless& BuildBlessPopup(Object& popups);

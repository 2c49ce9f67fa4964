// The looks of the tower popup: the orb, staff and robe floors behind four floor tabs.
#pragma once

class Ctr_PopTower;
class Object;

// Hidden, in the frame's popup root.
Ctr_PopTower& BuildTowerPopup(Object& popups);
// The main screen's tower button carries the tower's dot, and the tower hides the button until it opens.
void MarkTowerButton(Ctr_PopTower& tower, Object& button);

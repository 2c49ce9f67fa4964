// The looks of the status menu: the first panel of the frame's bottom menu.
#pragma once

class Ctr_StatusMenu;
class Object;

// Fills the panel, which carries the menu from then on, and puts the artifact popups and reveal into the frame's popup
// root. The frame then sets Obj_NotiMenuStat to the dot of its status button.
Ctr_StatusMenu& BuildStatusMenu(Object& panel, Object& popups);

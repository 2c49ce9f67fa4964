// The settings popup and the operators' panel, for the in-game frame to place.
#pragma once

#include "engine/core/Object.h"

class Ctr_DevPopup;
class Ctr_Setting;
class InGameUiMgr;

// Hidden, in the frame's popup root: its object is the frame's `Obj_PopSetting`.
Ctr_Setting& BuildSettingsPopup(Object& popups);
// The version plate at `plate`, which is the frame's `Obj_PanDev` and the hot spot that opens the panel, and the
// panel itself. Build it above the popups; the plate goes into `plateLayer` when given, which may lie below them so
// that the plate never shows through an open popup.
Ctr_DevPopup& BuildOperatorPanel(Object& area, InGameUiMgr& ui, const Placement& plate, Object* plateLayer = nullptr);

// The settings popup and the operators' panel, for the in-game frame to place.
#pragma once

#include "engine/core/Object.h"

class Ctr_DevPopup;
class Ctr_Setting;
class InGameUiMgr;

// Hidden, in the frame's popup root: its object is the frame's `Obj_PopSetting`.
Ctr_Setting& BuildSettingsPopup(Object& popups);
// The version plate at `plate`, which is the frame's `Obj_PanDev` and the hot spot that opens the panel, and the
// panel itself. Build it above the popups. The plate goes into `plateArea` when one is given, so that it can stay
// under the popups while the panel's log is read over them.
Ctr_DevPopup& BuildOperatorPanel(Object& area, InGameUiMgr& ui, const Placement& plate, Object* plateArea = nullptr);

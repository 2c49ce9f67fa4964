// The canvas half of the game scene: the in-game frame, with every menu and popup.
#pragma once

class InGameMgr;
class Object;

// Sets the battle's `GameUiMgr` and `Obj_PanResumeLoad`.
void BuildFrame(Object& root, InGameMgr& battle);

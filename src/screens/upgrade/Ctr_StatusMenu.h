// The first menu: stat upgrades, abilities and artifacts.
#pragma once

#include "engine/core/Component.h"

class Ctr_GetArtifact;

class Ctr_StatusMenu : public Component {
public:
    void RefreshUI_Status() {}
    void RefreshUI_Ability() {}
    void RefreshUI_AP() {}
    void OnClickTab_Status() {}
    void CheckStatusNoti() {}

    Object* Obj_PanAbility = nullptr;
    Object* Obj_PanArtifact = nullptr;
    Ctr_GetArtifact* PopGetArtifactCtr = nullptr;
};

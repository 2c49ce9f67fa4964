// The skill menu.
#pragma once

#include "engine/core/Component.h"

class Ctr_SkillMenu : public Component {
public:
    void RefreshUI() {}
    void CheckNotiShow() {}
};

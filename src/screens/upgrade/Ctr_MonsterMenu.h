// The soul menu.
#pragma once

#include "engine/core/Component.h"

class Ctr_MonsterMenu : public Component {
public:
    void RefreshUI() {}
    void CheckNotiShow() {}
};

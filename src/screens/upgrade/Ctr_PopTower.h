// The popup of the three towers.
#pragma once

#include "engine/core/Component.h"

class Ctr_PopTower : public Component {
public:
    void RefreshStone() {}
    void CheckNotiShow() {}
};

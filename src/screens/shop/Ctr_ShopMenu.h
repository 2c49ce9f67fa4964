// The shop.
#pragma once

#include "engine/core/Component.h"

class Ctr_ShopMenu : public Component {
public:
    void RefreshUI_AP() {}
    void CheckUnlock() {}
};

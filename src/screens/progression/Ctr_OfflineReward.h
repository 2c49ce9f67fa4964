// The popup that pays for the time away.
#pragma once

#include "engine/core/Component.h"

class Ctr_OfflineReward : public Component {
public:
    void BtnClick_Close() { SetActive(false); }
};

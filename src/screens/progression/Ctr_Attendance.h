// The seven-day attendance popup.
#pragma once

#include "engine/core/Component.h"

class Ctr_Attendance : public Component {
public:
    void BtnClick_Close() { SetActive(false); }
};

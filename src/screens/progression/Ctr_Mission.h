// The window of daily missions and passes.
#pragma once

#include "engine/core/Component.h"

class Ctr_Mission : public Component {
public:
    void AddCntMissionDay(std::string_view /*type*/) {}
    void CheckMissionProgress() {}
};

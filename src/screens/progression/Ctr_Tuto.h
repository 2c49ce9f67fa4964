// The tutorial overlay.
#pragma once

#include "engine/core/Component.h"

class Ctr_Tuto : public Component {
public:
    void SetTuto(int /*idx*/) {}
};

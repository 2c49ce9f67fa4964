// The bar of the main quest.
#pragma once

#include "engine/core/Component.h"

class Ctr_Quest : public Component {
public:
    void AddProgressQuest(int /*add*/, std::string_view /*type*/) {}
    void GachaRefreshCheck() {}
};

// The warning before a stage's boss, which names the stage.
#pragma once

#include "engine/core/Component.h"

class Label;

class BossAlertCtr : public Component {
public:
    Label* lbl_Stage = nullptr;

private:
    void OnEnabled() override;
};

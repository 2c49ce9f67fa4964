// The guide after a lost boss fight: hints on how to grow stronger, revealed one frame after another. Which hints come
// depends on what the best stage has opened, and two of them on chance. Its close button works once all stand.
#pragma once

#include "engine/core/Object.h"
#include "shell/widgets/Showable.h"

class Button;

class Ctr_PopGuide : public Showable {
public:
    Object *Obj_PanUpgrade = nullptr, *Obj_PanDunGold = nullptr, *Obj_PanSkill = nullptr;
    Object *Obj_PanSoul = nullptr, *Obj_PanBless = nullptr;
    Button* btn_Close = nullptr;

private:
    void OnShown() override;
    void OnDisabled() override;

    Task RT_Reveal();
};

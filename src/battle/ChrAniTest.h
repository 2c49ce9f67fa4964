// A bench for trying out animations: set a fighter's action and its command, and it acts that out against the other.
#pragma once

#include "battle/ChrController.h"

class ChrAniTest : public Component {
public:
    enum class AniPlayCommend { none, play };

    ChrController* chr_player = nullptr;
    int Player_atkInfoNum = 0;
    ChrController::ActionState Action_Player = ChrController::ActionState::idle;
    AniPlayCommend Ani_Player = AniPlayCommend::none;

    ChrController* chr_enemy = nullptr;
    ChrController::ActionState Action_Enemy = ChrController::ActionState::idle;
    AniPlayCommend Ani_Enemy = AniPlayCommend::none;

private:
    void OnFrame() override;
};

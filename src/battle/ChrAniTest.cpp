/*
 * Turns each side's pending play command into one attack, skill or forced clip on its fighter,
 * with the other fighter as the target.
 */
#include "battle/ChrAniTest.h"

namespace {

using ActionState = ChrController::ActionState;
using Command = ChrAniTest::AniPlayCommend;

void Drive(ChrController* actor, ChrController* other, Command& command, ActionState action, int skillIdx) {
    if (!actor) return;
    actor->isAiMode = true;
    // Reading the command also resets it, so one request plays once.
    if (std::exchange(command, Command::none) != Command::play) return;
    if (other) actor->TargetChr = other;
    if (action == ActionState::atk) return actor->SetAtkNormal();
    if (action == ActionState::skill) return actor->SetAtkSkill(skillIdx, 1);
    actor->SetForcedAnimation(action);
}

}  // namespace

void ChrAniTest::OnFrame() {
    Drive(chr_player, chr_enemy, Ani_Player, Action_Player, Player_atkInfoNum);
    Drive(chr_enemy, chr_player, Ani_Enemy, Action_Enemy, 0);
}

// What only the mage has: recovery, mana, looks, and stats that change in the middle of a fight.
#include <algorithm>

#include "battle/ChrController.h"
#include "battle/InGameUiMgr.h"
#include "engine/anim/Animator.h"
#include "playerdata/AppDataMgr.h"
#include "shell/widgets/Children.h"
#include "tables/TableDataMgr.h"

void ChrController::SetCure(int64_t cure, bool isHeal) {
    if (IsDead()) return;
    // The saturating sum keeps a huge cure from overflowing before the maximum caps it.
    hp_.Number(std::min(SaturatingAdd(HP(), cure), SetHp.Number()));
    if (!isPlayer_) return;
    if (isHeal) {
        Frame().ShowHealPlayer(cure);
    } else {
        Frame().ShowCurePlayer(Left_HP_Rate());
    }
}

void ChrController::UseMP(int use) {
    if (IsDead()) return;
    mp_.Subtract(use);
    // A use of 50 out of 30 gives -20 and ends at 0; a restoring one stops at the maximum.
    mp_.Number(std::clamp(MP(), 0, SetMP.Number()));
    Frame().ChangePlayerMP(Left_MP_Rate());
}

void ChrController::SetPlayerUp_ShowUpEff() {
    // Gains raise maximum and current alike: 600 of 1000 becomes 800 of 1200. A lower stat is
    // passed over here.
    if (const int64_t gain = AppData().GetNowPlayerHP() - SetHp.Number(); gain > 0) {
        SetHp.Add(gain);
        hp_.Add(gain);
        Frame().ChangePlayerHP(Left_HP_Rate());
    }
    if (const int gain = AppData().GetNowPlayerMP() - SetMP.Number(); gain > 0) {
        SetMP.Add(gain);
        mp_.Add(gain);
        Frame().ChangePlayerMP(Left_MP_Rate());
    }
    atkSpeed_ = AppData().GetNowPlayerAtk_Speed();
    if (Object* effect = FirstFreeChild(*TR_RootPlayerUpEff)) effect->SetActive(true);
}

void ChrController::ResetPlayerSetHP() {
    SetHp.Number(AppData().GetNowPlayerHP());
    // A lower maximum pulls the current HP down with it; a higher one heals nothing.
    hp_.Number(std::min(HP(), SetHp.Number()));
}

// Only the maxima change, so after a rise the same HP and mana show as a smaller share.
void ChrController::PlayerRefreshSetHPMP() {
    if (IsDead()) return;
    SetHp.Number(AppData().GetNowPlayerHP());
    Frame().ChangePlayerHP(Left_HP_Rate());
    SetMP.Number(AppData().GetNowPlayerMP());
    Frame().ChangePlayerMP(Left_MP_Rate());
}

void ChrController::SetPlayerStaff() {
    if (!isPlayer_) return;
    const UpStatInfo* equipped = FindById(Player().List_Staff, Player().EquipStaff);
    const bool atTopLevel = equipped && equipped->lv.Number() >= Common().max_lv_staff;
    // Goes through all staffs, so that the one carried before is hidden.
    for (const TableData_Staff& staff : Tables().TD_Staff()) {
        AniPlayer->ShowPart(staff.id, staff.id == Player().EquipStaff);
        AniPlayer->ShowPart(staff.id + "_glow", atTopLevel);
    }
}

void ChrController::SetPlayerRobe() {
    if (!isPlayer_) return;
    const int level = Player().RobeEnchant.Number();
    // The effects add up: level 6 shows the first two.
    Obj_EffRobe5->SetActive(level >= 5);
    Obj_EffRobe6->SetActive(level >= 6);
    Obj_EffRobe7->SetActive(level >= 7);
}

void ChrController::ShowBuffEffect(std::string_view buffId, bool shown) {
    // A buff id without a child of that name is passed over.
    if (Object* effect = TR_RootSkillBuffEff->FindChild(buffId)) effect->SetActive(shown);
}

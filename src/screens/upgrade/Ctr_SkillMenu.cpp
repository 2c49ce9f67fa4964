#include "screens/upgrade/Ctr_SkillMenu.h"

#include <algorithm>

#include "battle/Ctr_BtnSkill.h"
#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/IconSet.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

std::string CooldownText(const TableData_Skill& skill) {
    const float cut = OrbCooltimeCut(skill);
    if (cut <= 0) return Localize("쿨타임 : {0}초", skill.cooltime);
    return Localize("쿨타임 : {0}{1}초", skill.cooltime, ReductionText(TenthsText(cut)));
}

std::string HealText(const TableData_Skill& skill, float power) {
    const int64_t amount = Cut(power * 0.01f * static_cast<float>(AppData().GetNowPlayerHP()));
    const std::string amountText = TableDataMgr::Get3NumDisplyString(amount, false);
    const float bonus = AppData().GetNowPlayerOrbEff("heal") * 0.01f;
    if (bonus <= 0) return Localize(skill.label, amountText);
    const int64_t extra = Cut(bonus * static_cast<float>(amount));
    return Localize(skill.label, amountText + BonusText(TableDataMgr::Get3NumDisplyString(extra, false)));
}

std::string EffectText(const TableData_Skill& skill, float power) {
    if (skill._id == "heal") return HealText(skill, power);
    const float targeted = AppData().GetNowPlayerTargetSkillPowerAdd();
    if (targeted <= 0 || !skill.targeted) {
        return Localize(skill.label, power);
    }
    return Localize(skill.label, NumberText(power) + FactorText(TenthsText(targeted)));
}

}  // namespace

void Ctr_PopSelectSkill::HideGrade() {
    TR_GradeRoot->Show("");
}

void Ctr_PopSelectSkill::ShowGrade(int grade) {
    TR_GradeRoot->Show(grade);
}

void Ctr_PopSelectSkill::ShowStats(int idx, int lv) {
    const TableData_Skill& skill = Tables().TD_Skill()[idx];
    const auto levels = static_cast<float>(lv - 1);
    lbl_mana->SetText(FillText("MP : {0}", Cut<int>(skill.mana + skill.up_mana * levels)));
    lbl_time->SetText(CooldownText(skill));
    lbl_skill->SetText(EffectText(skill, skill.std + skill.up_add * levels));
}

void Ctr_PopEquipSkill::ShowSlots() {
    for (int slot = 0; slot < std::ssize(list_slot); ++slot) list_slot[slot]->SetSlot(slot);
}

void Ctr_SkillMenu::RefreshBesideRows() {
    Tab_Group1->SetOn(Player().SelectSkillGroup == 0);
    Tab_Group2->SetOn(Player().SelectSkillGroup == 1);
}

void Ctr_SkillMenu::CheckNotiShow() {
    const bool upgradable = ShowUpgradeDot();
    Obj_LockGroup2->SetActive(Player().Max_Stage.Number() < Common().unlock_skill_group);

    // The second group has no locks of its own: every empty entry calls for a skill.
    std::vector<int> empty;
    if (Player().SelectSkillGroup == 1) {
        for (int slot = 0; slot < std::ssize(Player().List_Slot_Skill2); ++slot) {
            if (Player().List_Slot_Skill2[slot].empty()) empty.push_back(slot);
        }
    } else {
        empty = EmptyOpenSlots(kind_, Player().List_Slot_Skill);
    }
    const std::vector<Ctr_BtnSkill*>& buttons = Frame().List_SkillSlot;
    for (int slot = 0; slot < std::ssize(buttons); ++slot) {
        buttons[slot]->ShowNoti(std::ranges::find(empty, slot) != empty.end());
    }
    Obj_NotiMenuSkill->SetActive(upgradable || !empty.empty());
}

void Ctr_SkillMenu::TabClick_Group(int idx) {
    if (idx == Player().SelectSkillGroup) return;
    if (idx == 1 && Obj_LockGroup2->IsActive()) return Frame().ShowToast(UnlockText(Common().unlock_skill_group));

    Player().SelectSkillGroup = idx;
    AppData().SavePlayerData_NoLog();
    Frame().ChangeSkillGroup();
    RefreshBesideRows();
    RefreshEquiped();
}

void Ctr_SkillMenu::SetSlotSkill(int idx, const std::string& id) {
    std::vector<std::string>& slots = Player().SkillSlots(Player().SelectSkillGroup);
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (slot == idx) {
            slots[slot] = id;
        } else if (slots[slot] == id) {
            slots[slot].clear();
        }
    }
    AppData().SavePlayerData_NoLog();
    Frame().RefreshSkillSlot();
    RefreshEquiped();
}

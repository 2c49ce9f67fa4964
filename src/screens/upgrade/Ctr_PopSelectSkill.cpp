/*
 * Fills the skill popup's mana, cooldown and effect lines from the table row, the skill's level
 * and the player's current bonuses. ShowStats works out the numbers for the level and hands the
 * wording to the text helpers, which append a bonus part just when that bonus is above zero.
 */
#include "screens/upgrade/Ctr_PopSelectSkill.h"

#include "battle/Ctr_BtnSkill.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/IconSet.h"
#include "tables/TableDataMgr.h"

namespace {

std::string CooldownText(const TableData_Skill& skill) {
    const float cut = OrbCooltimeCut(skill);
    if (cut <= 0) return Localize("쿨타임 : {0}초", skill.cooltime);
    return Localize("쿨타임 : {0}{1}초", skill.cooltime, ReductionText(TenthsText(cut)));
}

// The power counts as a percentage of the player's HP: power 20 at 5000 HP heals about 1000, and a
// heal bonus of 15 adds a separate part of about 150.
std::string HealText(const TableData_Skill& skill, float power) {
    const int64_t amount = Cut(power * 0.01f * static_cast<float>(AppData().GetNowPlayerHP()));
    const std::string amountText = TableDataMgr::Get3NumDisplayString(amount, false);
    const float bonus = AppData().GetNowPlayerOrbEff("heal") * 0.01f;
    if (bonus <= 0) return Localize(skill.label, amountText);
    const int64_t extra = Cut(bonus * static_cast<float>(amount));
    return Localize(skill.label, amountText + BonusText(TableDataMgr::Get3NumDisplayString(extra, false)));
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
    // Growth counts the levels above the first, so a std of 100 with up_add 10 shows 100 at level
    // 1 and 140 at level 5.
    const auto levels = static_cast<float>(lv - 1);
    lbl_mana->SetText(FillText("MP : {0}", Cut<int>(skill.mana + skill.up_mana * levels)));
    lbl_time->SetText(CooldownText(skill));
    lbl_skill->SetText(EffectText(skill, skill.std + skill.up_add * levels));
}

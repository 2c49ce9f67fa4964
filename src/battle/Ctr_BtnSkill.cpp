/*
 * Binds a slot to a row of the skill table and runs its cool-downs as gauge fills that drain to
 * zero. RefreshUI sets NowIdx, which the casting methods read, so it has to run before they can
 * find a skill. A tap and the auto-cast both pass through UseableSkill to UseSkill, which casts,
 * spends mana and starts the cool-down. The fills decide whether a skill is ready, while the
 * frame's list holds the seconds from which RefreshUI rebuilds a gauge.
 */
#include "battle/Ctr_BtnSkill.h"

#include <algorithm>

#include "battle/ChrController.h"
#include "battle/InGameUiMgr.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "shell/widgets/IconSet.h"
#include "tables/TableDataMgr.h"

namespace {

// Sets the fill at once, then drains it evenly. The earlier tween is killed first, or it would go
// on writing to the same fill.
void RunGauge(Image& gauge, float fill, float seconds) {
    tween::Kill(gauge);
    gauge.fill = fill;
    if (fill > 0) tween::Fill(gauge, 0, seconds).With(Ease::Linear);
}

void EmptyGauge(Image& gauge) {
    RunGauge(gauge, 0, 0);
}

// As a fraction.
float PowerAt(const TableData_Skill& skill, int level) {
    // With std 100 and up_add 10, level 3 gives (100 + 30) * 0.01 = 1.3.
    return (skill.std + skill.up_add * static_cast<float>(level)) * 0.01f;
}

const std::vector<std::string>& SlotsInUse() {
    return Player().SkillSlots(Player().SelectSkillGroup);
}

bool OtherSkillsAreCooling(const std::string& id) {
    const auto equipped =
        std::ranges::count_if(SlotsInUse(), [&id](const std::string& slot) { return !slot.empty() && slot != id; });
    const auto cooling = std::ranges::count_if(Frame().List_Skill_Cooltime, [&id](const auto& record) {
        return record.skill_id != id && record.leftCoolTime > 0;
    });
    // With no other skill equipped this is 0 >= 0, so the answer is true.
    return cooling >= equipped;
}

}  // namespace

float OrbCooltimeCut(const TableData_Skill& skill) {
    if (!skill.area) return 0;
    // The orb's effect is a percentage: 15 on a 20-second skill cuts 3 seconds.
    return skill.cooltime * AppData().GetNowPlayerOrbEff("area_skill") / 100;
}

const TableData_Skill* Ctr_BtnSkill::NowSkillData() const {
    return NowIdx < 0 ? nullptr : &Tables().TD_Skill()[NowIdx];
}

const HaveItemInfo* Ctr_BtnSkill::NowHaveInfo() const {
    return NowIdx < 0 ? nullptr : FindById(Player().List_Skill, NowSkillData()->_id);
}

int Ctr_BtnSkill::ManaCost() const {
    const TableData_Skill& skill = *NowSkillData();
    // Level 1 pays the plain cost: with mana 10 and up_mana 2, level 4 costs 10 + 2 * 3 = 16. The
    // skill and its record are read unchecked, so callers test for both first.
    return Cut<int>(skill.mana + skill.up_mana * static_cast<float>(NowHaveInfo()->lv.Number() - 1));
}

void Ctr_BtnSkill::OnCreated() {
    ShowNoti(false);
    EmptyGauge(*img_gaugeGlobal);
}

void Ctr_BtnSkill::SetSlot(int idx) {
    NowSlotIdx = idx;
    if (IsActive()) RefreshUI();
}

void Ctr_BtnSkill::RefreshUI() {
    const bool bound = NowSlotIdx >= 0;
    // An entry of 30 keeps the slot locked while Max_Stage is 30 and opens it at 31.
    const bool locked = bound && Common().list_unlock_skill_slot.at(NowSlotIdx) >= Player().Max_Stage.Number();
    const TableData_Skill* skill = bound && !locked ? Tables().FindSkill(SlotsInUse().at(NowSlotIdx)) : nullptr;
    NowIdx = skill ? static_cast<int>(skill - Tables().TD_Skill().data()) : -1;
    const bool owned = NowHaveInfo() && NowHaveInfo()->lv.Number() > 0;

    Obj_Locked->SetActive(locked);
    Obj_PanIconRoot->SetActive(skill);
    TR_IconRoot->Show(skill ? skill->_id : "");
    Obj_Ptc->SetActive(owned);
    lbl_MP->SetActive(owned);
    lbl_MP->SetText(owned ? std::to_string(ManaCost()) : "Err");

    EmptyGauge(*img_gauge);
    if (const AppDefines::CooltimeInfo* record = owned ? Frame().FindCooltime(skill->_id) : nullptr) {
        // With 3 of 12 seconds left, the gauge starts at 0.25 and empties in 3 seconds.
        RunGauge(*img_gauge, record->leftCoolTime / skill->cooltime, record->leftCoolTime);
    }
}

void Ctr_BtnSkill::ResetAllCooltime() {
    EmptyGauge(*img_gauge);
    EmptyGauge(*img_gaugeGlobal);
}

void Ctr_BtnSkill::SetGlobalCoolTime() {
    RunGauge(*img_gaugeGlobal, HoldsSkill() ? 1 : 0, Common().global_skill_cooltime);
}

void Ctr_BtnSkill::SetChangeCoolTime() {
    RunGauge(*img_gaugeGlobal, 1, Common().global_skill_change_time);
}

void Ctr_BtnSkill::SetReduceCoolTime(float per) {
    if (!HoldsSkill()) return;
    // A fill of 0.5 cut by 0.3 leaves 0.2, which for a 10-second skill is 2 seconds. The floor of
    // 0 ends the cool-down when the cut is larger than the rest.
    const float rest = std::max(img_gauge->fill - per, 0.f);
    StartCooltime(rest, rest * NowSkillData()->cooltime);
}

// The frame's record outlives this button's binding to the skill.
void Ctr_BtnSkill::StartCooltime(float fill, float seconds) {
    RunGauge(*img_gauge, fill, seconds);
    if (AppDefines::CooltimeInfo* record = Frame().FindCooltime(NowSkillData()->_id)) {
        record->leftCoolTime = seconds;
    } else {
        Frame().List_Skill_Cooltime.push_back({NowSkillData()->_id, seconds});
    }
}

bool Ctr_BtnSkill::UseableSkill() const {
    if (img_gauge->fill > 0 || img_gaugeGlobal->fill > 0 || Battle().isLoading || Mage().IsDead()) return false;
    // HoldsSkill has to come first, since ManaCost needs a skill and its record.
    if (!HoldsSkill() || Mage().MP() < ManaCost()) return false;
    // Skills from kFirstBuffIdx on need no living target.
    return NowSkillData()->idx >= kFirstBuffIdx || Mage().TargetChr.IsAlive();
}

void Ctr_BtnSkill::BtnClick_Skill() {
    if (Obj_Locked->IsActive()) return Frame().ShowToast(UnlockText(Common().list_unlock_skill_slot.at(NowSlotIdx)));
    if (UseableSkill()) return UseSkill();
    if (NowIdx < 0 && Obj_Noti->IsActive() && Battle().InStage()) Frame().OnClickMenuTab(InGameUiMgr::SkillTab);
}

void Ctr_BtnSkill::UseSkill() {
    const TableData_Skill& skill = *NowSkillData();
    const float power = PowerAt(skill, NowHaveInfo()->lv.Number());
    if (skill.idx < kFirstBuffIdx) {
        // An attack hands over damage scaled from the base attack; a buff, below, hands over the
        // bare fraction.
        Frame().PlayerSkillUse(skill.idx, Scaled(AppData().GetNowPlayerBaseATK(true), power));
    } else {
        Frame().PlayerSkillUse(skill.idx, power);
    }
    Mage().UseMP(ManaCost());
    StartCooltime(1, skill.cooltime - OrbCooltimeCut(skill));
}

bool Ctr_BtnSkill::AutoSkillUse() {
    if (!UseableSkill() || !IsWorthCasting()) return false;
    UseSkill();
    return true;
}

bool Ctr_BtnSkill::IsWorthCasting() const {
    const std::string& id = NowSkillData()->_id;
    const ChrController* target = Mage().TargetChr;
    if (id == "heal") {
        const float hp = Mage().Left_HP_Rate();
        // A power of 0.5 at 0.7 HP would reach 1.2, so the heal waits until HP is down to 0.6. A
        // power of 0.3 would reach 1.0 and is cast at once.
        const bool overfills = PowerAt(*NowSkillData(), NowHaveInfo()->lv.Number() - 1) + hp > 1.05f;
        return hp < 1 && (!overfills || hp <= 0.6f);
    }
    if (id == "iceguard") return target && !Battle().Buff_managuard.isOn;
    // The two guards hold each other off. This one also waits for a target that has stopped
    // moving.
    if (id == "managuard") return target && !Battle().Buff_iceguard.isOn && !target->IsMoving() && !target->IsDead();
    if (id == "timereduce") return target && OtherSkillsAreCooling(id);
    return true;
}

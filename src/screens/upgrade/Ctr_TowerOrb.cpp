/*
 * Draws the selected orb slot from the player data and turns clicks into changes of that data,
 * reading it back through RefreshUI after a roll or a slot change. A press of the roll button
 * hands HoldRepeat two callbacks: OnClickOrbChange pays, rolls, redraws and decides whether to go
 * on, and BtnClickEndGachaOrb restores the button. The stop grade is kept in the preferences, but
 * a running hold reads it from the two stop tabs, so RefreshUI has to set them before the first
 * roll.
 */
#include "screens/upgrade/Ctr_TowerOrb.h"

#include <algorithm>

#include "battle/InGameUiMgr.h"
#include "engine/core/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/TowerRules.h"
#include "shell/AudioMgr.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/HoldRepeat.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr int kLegendGrade = 5, kMythGrade = 6;

bool StopsAtMyth() {
    return Preferences().GetInt(AppDefines::constPrefKeys::OrbStopMyth) == 1;
}

// An effect with no row in the orb table falls back to its own id as the text, so the lookup never
// reads past the end.
std::string EffectName(const AbilityInfo& effect) {
    const auto& rows = Tables().TD_Orb();
    const auto row = std::ranges::find(rows, effect.id, &TableData_Orb::eff_type);
    return Localize(row == rows.end() ? effect.id : row->eff_name, TenthsText(effect.val.Number()));
}

std::string EffectLines(const ArtifactInfo& orb) {
    std::string lines;
    for (const AbilityInfo& effect : orb.list_effect) {
        if (!lines.empty()) lines += '\n';
        lines += EffectName(effect);
    }
    return lines;
}

}  // namespace

void Ctr_TowerOrb::OnFirstShown() {
    SelectSlot = Player().SelectOrb;
    RefreshUI();
}

// The reference leads into the player data itself, which is how BtnClick_LockOrb changes the
// stored orb.
ArtifactInfo& Ctr_TowerOrb::GetNowOrbInfo() const {
    return Player().OrbSlot(SelectSlot);
}

void Ctr_TowerOrb::RefreshUI() {
    RefreshGauge_GachaOrb();
    const ArtifactInfo& orb = GetNowOrbInfo();
    ShowOrb(orb);
    CheckUnlockSlot();
    Tab_LockOrb->SetOn(!orb.locked);
    Tab_Orb1->SetOn(SelectSlot == 0);
    Tab_Orb2->SetOn(SelectSlot == 1);
    Tab_Orb3->SetOn(SelectSlot == 2);
    Tab_OrbEquip->SetOn(SelectSlot == Player().SelectOrb);
    Tab_StopLegend->SetOn(!StopsAtMyth());
    Tab_StopMyth->SetOn(StopsAtMyth());
}

void Ctr_TowerOrb::ShowOrb(const ArtifactInfo& orb) {
    int grade = 0;
    if (orb.id.empty()) {
        lbl_OrbName->SetText("");
        lbl_OrbEff->SetText(Localize("속성을 부여해주세요."));
    } else {
        const auto& names = Common().list_gacha_grade_name;
        // Grades count from 1 and the names from 0, so grade 3 takes names[2]; a grade outside the
        // list gives an empty name.
        const std::string gradeName = orb.grade >= 1 && orb.grade <= std::ssize(names) ? names[orb.grade - 1] : "";
        lbl_OrbName->SetText(Localize("*{0} 마법구*", Localize(gradeName)));
        lbl_OrbEff->SetText(EffectLines(orb));
        grade = orb.grade;
    }
    // These lists keep entry 0 for the empty slot, so grade 3 is index 3 here, without the shift
    // used for the names.
    if (grade >= 0 && grade < std::ssize(Color_Grade)) lbl_OrbName->color = Color_Grade[grade];
    for (int i = 0; i < std::ssize(Obj_OrbEffGrade); ++i) Obj_OrbEffGrade[i]->SetActive(i == grade);
}

int Ctr_TowerOrb::RefreshGauge_GachaOrb() {
    const tower::CraftLevel craft = tower::OrbCraftLevel(Player().Acc_GachaOrb.Number());
    lbl_GachaOrbLv->SetText(Localize("마법구 제작 Lv.{0}", craft.level));
    // At the top the need is 0, so the bar is filled without dividing; below it, 30 rolls of 40
    // fill it to 0.75.
    if (craft.atTop) {
        lbl_GachaOrbCnt->SetText("MAX");
        img_GaugeGachaOrb->fill = 1;
    } else {
        lbl_GachaOrbCnt->SetText(FillText("{0}/{1}", craft.count, craft.need));
        img_GaugeGachaOrb->fill = std::min(static_cast<float>(craft.count) / static_cast<float>(craft.need), 1.f);
    }
    return craft.level;
}

void Ctr_TowerOrb::CheckUnlockSlot() {
    Obj_LockSlot2->SetActive(!tower::OrbSlotOpen(1));
    Obj_LockSlot3->SetActive(!tower::OrbSlotOpen(2));
    Object* dots[tower::OrbSlots] = {Obj_NotiTab1, Obj_NotiTab2, Obj_NotiTab3};
    for (int slot = 0; slot < tower::OrbSlots; ++slot) dots[slot]->SetActive(tower::OrbSlotCallsForRoll(slot));
}

void Ctr_TowerOrb::TabClick_OrbSlot(int slot) {
    if (slot == SelectSlot) return;
    // The lock covers are read instead of the rule, so CheckUnlockSlot must have run before a
    // click.
    if (slot == 2 && Obj_LockSlot3->IsActive()) return Frame().ShowToast(UnlockText(Common().unlock_Orb3));
    if (slot == 1 && Obj_LockSlot2->IsActive()) return Frame().ShowToast(UnlockText(Common().unlock_Orb2));
    SelectSlot = slot;
    RefreshUI();
}

void Ctr_TowerOrb::TabClick_EquipOrbSlot() {
    if (Tab_OrbEquip->isOn()) return;
    if (GetNowOrbInfo().id.empty()) return Frame().ShowToast(Localize("속성을 부여해주세요."));
    Player().SelectOrb = SelectSlot;
    AppData().SavePlayerData_NoLog();
    Tab_OrbEquip->SetOn(true);
}

void Ctr_TowerOrb::BtnClick_LockOrb() {
    // The tab is on while the orb is unlocked, so its state before the click is the new lock
    // value: on stores true, and the tab then goes off.
    const bool lock = Tab_LockOrb->isOn();
    GetNowOrbInfo().locked = lock;
    Tab_LockOrb->SetOn(!lock);
    AppData().SavePlayerData_NoLog();
}

void Ctr_TowerOrb::TabClick_StopGachaOrbType(int idx) {
    Preferences().SetInt(AppDefines::constPrefKeys::OrbStopMyth, idx);
    Tab_StopLegend->SetOn(idx == 0);
    Tab_StopMyth->SetOn(idx == 1);
}

void Ctr_TowerOrb::BtnClick_RateInfo() {
    Frame().DialogCtr->ShowOrbRate();
}

bool Ctr_TowerOrb::isClickOnBtnGachaOrb() const {
    return HoldRepeat::Of(*this).IsHeld();
}

void Ctr_TowerOrb::BtnClick_GachaOrb() {
    if (Player().Stone.Number() < tower::OrbRollPay) return;
    if (GetNowOrbInfo().locked) return Frame().ShowToast(Localize("마법구가 잠겨있습니다."));
    // A press during a hold must not begin a second one.
    if (isClickOnBtnGachaOrb()) return;
    Obj_GachaOrbOn->SetActive(true);
    HoldRepeat::Of(*this).Begin(
        {.step = [this] { return OnClickOrbChange(); }, .release = [this] { BtnClickEndGachaOrb(); }});
}

// False when the hold ends: the stones have run out, or the grade asked for came up.
bool Ctr_TowerOrb::OnClickOrbChange() {
    // Checked on each step, since the step before may have spent the last stones.
    if (Player().Stone.Number() < tower::OrbRollPay) return false;
    AppData().ChangePlayerUseStone(tower::OrbRollPay, "gacha_orb");
    // The gauge call is an argument and so runs before the roll, which therefore uses the crafting
    // level reached before it; RefreshUI below draws the gauge again.
    AppData().SetPlayerGachaOrb(SelectSlot, RefreshGauge_GachaOrb(), "gacha_orb");
    const bool stop = StopsAt(GetNowOrbInfo().grade);
    if (!snd_gachaOrb.empty()) PlaySFX(snd_gachaOrb, 0.5f);
    RefreshUI();
    Frame().RefreshStone();
    tween::Bump(*TR_btnGachaOrb, 1.3f, 0.2f);
    if (stop) ShowStopAlert();
    return !stop;
}

// With the legend tab on, grades 5 and 6 both stop the hold; with only the myth tab on, 5 rolls on
// and 6 stops.
bool Ctr_TowerOrb::StopsAt(int grade) const {
    return (Tab_StopLegend->isOn() && grade >= kLegendGrade) || (Tab_StopMyth->isOn() && grade >= kMythGrade);
}

void Ctr_TowerOrb::ShowStopAlert() {
    Frame().DialogCtr->ShowAlert(Tab_StopLegend->isOn() ? Localize("전설 등급 이상 속성이 부여되었습니다.")
                                                        : Localize("신화 등급 속성이 부여되었습니다."));
}

void Ctr_TowerOrb::BtnClickEndGachaOrb() {
    HoldRepeat::Of(*this).End();
    Obj_GachaOrbOn->SetActive(false);
    // The bump is killed before the scale is reset, or it could go on changing the scale and leave
    // the button enlarged.
    tween::Kill(*TR_btnGachaOrb);
    TR_btnGachaOrb->scale = Vec2(1);
    RefreshGauge_GachaOrb();
}

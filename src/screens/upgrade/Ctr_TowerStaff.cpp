/*
 * Shows one selected staff in a panel beside a list of cells, and lets the player craft, equip or
 * feed it. A cell click goes to SelectStaff, which changes NowSelectID and redraws the pictures,
 * cells and panel from it. Feeding runs through HoldRepeat: BtnClick_StaffUp fixes the staff for
 * the whole hold, OnClickStaffUp pays and feeds one step at a time, and BtnClickEndUp closes the
 * hold. Levels and step sizes come from the tower rules, so the panel and the feeding work from
 * the same numbers.
 */
#include "screens/upgrade/Ctr_TowerStaff.h"

#include "battle/ChrController.h"
#include "battle/Ctr_ChangePower.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "screens/upgrade/TowerRules.h"
#include "shell/AudioMgr.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/CostLabel.h"
#include "shell/widgets/HoldRepeat.h"
#include "shell/widgets/IconSet.h"
#include "tables/TableDataMgr.h"

namespace {

// Null means the staff is not owned, which the callers use as their test for it.
UpStatInfo* OwnedStaff(std::string_view id) {
    return FindById(Player().List_Staff, id);
}

int TopLevel() {
    return Common().max_lv_staff;
}

}  // namespace

// A staff's cell

void Ctr_ItemStaff::SetItem(int idx, Ctr_TowerStaff& ctr) {
    DataIdx = idx;
    TowerStaffCtr = &ctr;
}

// Null when the cell has no row, either because SetItem has not run or because the list has more
// cells than the table has rows; the callers then do nothing or leave the cell unselected.
const TableData_Staff* Ctr_ItemStaff::NowData() const {
    const auto& rows = Tables().TD_Staff();
    return DataIdx >= 0 && DataIdx < std::ssize(rows) ? &rows[DataIdx] : nullptr;
}

void Ctr_ItemStaff::RefreshUI() {
    const TableData_Staff* row = NowData();
    if (!row) return;
    const UpStatInfo* owned = OwnedStaff(row->id);
    Obj_Equip->SetActive(Player().EquipStaff == row->id);
    Obj_Lock->SetActive(!owned);
    lbl_lv->SetText(owned ? FillText("LV {0}", owned->lv.Number()) : "");
    TR_RootIcon->Show(row->id);
}

void Ctr_ItemStaff::SetActiveSelected(bool view) {
    Obj_Selected->SetActive(view);
}

void Ctr_ItemStaff::BtnClick() {
    if (const TableData_Staff* row = NowData()) TowerStaffCtr->SelectStaff(row->id);
}

// The floor

void Ctr_TowerStaff::OnFirstShown() {
    NowSelectID = Player().EquipStaff;
    // A player from before the staffs has none equipped: the floor opens on the first.
    if (NowSelectID.empty() && !Tables().TD_Staff().empty()) NowSelectID = Tables().TD_Staff().front().id;
    // The cells need their index before the redraw below, since a cell without a row draws
    // nothing.
    for (int i = 0; i < std::ssize(list_staffItem); ++i) list_staffItem[i]->SetItem(i, *this);
    RefreshUI();
}

void Ctr_TowerStaff::RefreshUI() {
    const UpStatInfo* owned = OwnedStaff(NowSelectID);
    const int level = owned ? owned->lv.Number() : 0;
    for (Object* picture : TR_RootStaff->Children()) {
        const bool shown = picture->name == NowSelectID;
        picture->SetActive(shown);
        // The glow is the picture's first child and shows only from the top level on; a picture
        // without children is left as it is.
        if (shown && picture->ChildCount() > 0) picture->Child(0).SetActive(level >= TopLevel());
    }
    for (Ctr_ItemStaff* cell : list_staffItem) {
        cell->RefreshUI();
        const TableData_Staff* row = cell->NowData();
        cell->SetActiveSelected(row && row->id == NowSelectID);
    }
    RefreshGauge();
}

// A feed step passes its own row and record, so the panel follows the staff being fed even if
// another one is selected meanwhile.
int Ctr_TowerStaff::RefreshGauge(const TableData_Staff* nowData, const UpStatInfo* nowHasInfo) {
    const TableData_Staff* row = nowData ? nowData : Tables().FindStaff(NowSelectID);
    if (!row) return 0;
    const UpStatInfo* owned = nowHasInfo ? nowHasInfo : OwnedStaff(row->id);
    const std::string name = Localize(row->name);
    Obj_btnUnlock->SetActive(!owned);
    if (!owned) {
        lbl_nameLv->SetText(FillText("*{0}* LV0", name));
        Obj_btnEquip->SetActive(false);
        Obj_btnUp->SetActive(false);
        lbl_unlockPay->SetText(FillText("{0}", row->unlock_pay));
        ColorCost(*lbl_unlockPay, row->unlock_pay,
                  row->unlock_type == "ap" ? Player().AP.Number() : Player().Gem.Number());
        Obj_UnlockIconGem->SetActive(row->unlock_type == "gem");
        Obj_UnlockIconAP->SetActive(row->unlock_type == "ap");
        lbl_staffExp->SetText(Localize("제작필요"));
        img_Gauge->fill = 0;
        // A staff not yet owned shows the effects it would have at level 1, since level 0 would
        // show them as 0.
        ShowEffects(*row, 1);
        return 0;
    }

    // The level shown is worked out from all stones ever fed, not read from the stored level.
    const tower::StaffStanding standing = tower::StaffStandingOf(owned->pay_acc.Number(), row->up_stone);
    const int level = standing.level;
    Obj_btnEquip->SetActive(Player().EquipStaff != row->id);
    Obj_btnUp->SetActive(level < TopLevel());
    lbl_nameLv->SetText(FillText("*{0}* LV{1}", name, level));
    // The top standing has a need of 0, so it is drawn full without reaching the division below.
    if (standing.atTop()) {
        lbl_staffExp->SetText("Max");
        img_Gauge->fill = 1;
    } else {
        lbl_staffExp->SetText(TableDataMgr::Get3NumDisplayString(standing.progress) + "/" +
                              TableDataMgr::Get3NumDisplayString(standing.need));
        img_Gauge->fill = static_cast<float>(static_cast<double>(standing.progress) / standing.need);
        const int64_t step = tower::FeedStep(standing.need);
        // Only the last step before the top is cut to what is missing: with 40 missing and a step
        // of 100, the button asks for 40. On lower levels the surplus counts towards the next
        // level, because the fed total runs on.
        const bool lastStep = level + 1 == TopLevel() && standing.Missing() < step;
        lbl_upPay->SetText(lastStep ? TableDataMgr::Get3NumDisplayString(standing.Missing())
                                    : tower::FeedStepText(standing.need));
        ColorCost(*lbl_upPay, lastStep ? standing.Missing() : step, Player().Stone.Number());
    }
    ShowEffects(*row, level);
    return level;
}

void Ctr_TowerStaff::ShowEffects(const TableData_Staff& row, int level) {
    // Effects grow in proportion to the level: an addition of 1.5 a level gives 6 at level 4.
    const float equip = row.equip_add * static_cast<float>(level);
    const float has = row.has_add * static_cast<float>(level);
    lbl_staffEquip->SetText(Localize(row.equip_text, equip));
    lbl_staffHas->SetText(Localize("보유효과 : {0}", Localize(row.has_text, has)));
}

void Ctr_TowerStaff::SelectStaff(const std::string& staffId) {
    NowSelectID = staffId;
    RefreshUI();
}

void Ctr_TowerStaff::BtnClick_Unlock() {
    const TableData_Staff* row = Tables().FindStaff(NowSelectID);
    // Pay stands last because it charges the player; an unknown or already owned staff ends the
    // test before it.
    if (!row || OwnedStaff(row->id) || !Pay(*row)) return;
    AppData().ChangeGetStaff(row->id, "tower_staff");
    Obj_UnlockEff->SetActive(true);
    RefreshUI();
}

// False, with a toast, when the player can't pay the unlock price.
bool Ctr_TowerStaff::Pay(const TableData_Staff& row) {
    const std::string where = "buy_staff_" + row.id;
    if (row.unlock_type == "gem") {
        // The comma shows the toast and then yields false; the price is checked before anything is
        // charged.
        if (Player().Gem.Number() < row.unlock_pay) return Frame().ShowToast(Localize("보석이 부족합니다.")), false;
        AppData().ChangePlayerUseGem(row.unlock_pay, where);
        Frame().RefreshGoldGem(true);
    } else if (row.unlock_type == "ap") {
        if (Player().AP.Number() < row.unlock_pay) return Frame().ShowToast(Localize("AP가 부족합니다.")), false;
        AppData().ChangePlayerAP(row.unlock_pay, true, where);
        Frame().RefreshAP();
    }
    return true;
}

void Ctr_TowerStaff::BtnClick_Equip() {
    // Staffs that are not owned can be selected for viewing, so ownership is checked again here.
    if (!OwnedStaff(NowSelectID)) return;
    Player().EquipStaff = NowSelectID;
    AppData().SavePlayerData_NoLog();
    RefreshUI();
    Mage().SetPlayerStaff();
    NoticePower();
}

bool Ctr_TowerStaff::isClickOnBtnUp() const {
    return HoldRepeat::Of(*this).IsHeld();
}

void Ctr_TowerStaff::BtnClick_StaffUp() {
    if (isClickOnBtnUp()) return;
    const UpStatInfo* owned = OwnedStaff(NowSelectID);
    if (!owned) return;
    // Fixed at the press, so selecting another staff during the hold doesn't send the stones to
    // it.
    feedId_ = NowSelectID;
    feedLevel_ = owned->lv.Number();
    HoldRepeat::Of(*this).Begin({.step = [this] { return OnClickStaffUp(); }, .release = [this] { BtnClickEndUp(); }});
}

// False when the hold ends: too few stones for the step, or the top level.
bool Ctr_TowerStaff::OnClickStaffUp() {
    UpStatInfo* owned = OwnedStaff(feedId_);
    const TableData_Staff* row = Tables().FindStaff(feedId_);
    if (!owned || !row) return false;
    const int level = owned->lv.Number();
    // The step follows the need of the current level: 2,000 stones times level 7 is 14,000, which
    // gives steps of 1,000. It is worked out anew on each step, so it can grow during a hold.
    int64_t step = tower::FeedStep(SaturatingMultiply(row->up_stone, int64_t{level}));
    const tower::StaffStanding standing = tower::StaffStandingOf(owned->pay_acc.Number(), row->up_stone);
    // Cuts the step as the panel does, so that the feed doesn't charge for more than the top level
    // takes.
    if (feedLevel_ + 1 == TopLevel() && !standing.atTop() && standing.Missing() < step) {
        step = standing.Missing();
        lbl_upPay->SetText(TableDataMgr::Get3NumDisplayString(step));
    }
    // Tested after the cut, so a player who can pay just the missing rest still reaches the top.
    if (Player().Stone.Number() < step || level >= TopLevel()) return false;

    AppData().ChangePlayerUseStone(step, "staff_exp_" + row->id);
    AppData().ChangeExpStaff(row->id, step, row->up_stone, "tower_staff");
    if (!snd_useStone.empty()) PlaySFX(snd_useStone, 0.5f);
    Frame().RefreshStone();
    // Runs after the feed and reads the record again, so the level returned already includes this
    // step; level still holds the one before it.
    feedLevel_ = RefreshGauge(row, owned);
    tween::Bump(*TR_BtnUp, 1.3f, 0.2f);
    if (feedLevel_ > level) {
        Obj_lvUpEff->SetActive(true);
        Obj_UnlockEff->SetActive(true);
        // The panel is up to date already, but the cell's level and the top-level glow are drawn
        // only by the full redraw.
        RefreshUI();
        if (feedLevel_ >= TopLevel() && Player().EquipStaff == row->id) Mage().SetPlayerStaff();
    }
    return true;
}

void Ctr_TowerStaff::BtnClickEndUp() {
    HoldRepeat::Of(*this).End();
    tween::Kill(*TR_BtnUp);
    TR_BtnUp->scale = Vec2(1);
    // Called without rows, this returns the panel to the selected staff, which may differ from the
    // one fed.
    RefreshGauge();
    // The power is brought up to date once a hold here, not on each feed step.
    NoticePower();
}

void Ctr_TowerStaff::NoticePower() {
    Frame().MenuUpgradeCtr->UpdateBattlePower();
    Frame().ChangePowerCtr->CheckShowPowerChange();
}

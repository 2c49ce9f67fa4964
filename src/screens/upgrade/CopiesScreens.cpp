/*
 * Draws the list, the detail popup and the slot-choice popup for whichever of skills or souls
 * kind_ stands for. A row's click opens the detail popup on its table index. The popup's equip
 * press goes to the menu, which fills a free slot itself or hands the id to the slot-choice popup,
 * whose answer comes back through PlaceInSlot. Redraws work out level, gauge and ownership again
 * through StateOf and GaugeOf, so a change to the player data shows only after one. The dots set
 * by a redraw also gate the level-up press and effect.
 */
#include "screens/upgrade/CopiesScreens.h"

#include <algorithm>

#include "battle/Ctr_ChangePower.h"
#include "battle/InGameUiMgr.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/Ctr_Book.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Children.h"
#include "shell/widgets/IconSet.h"
#include "tables/TableDataMgr.h"

namespace {

// The effect plays when it is shown, so a second press starts it again.
void Replay(Object& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

bool Holds(const std::vector<std::string>& slots, std::string_view id) {
    return std::ranges::find(slots, id) != slots.end();
}

void ShowGauge(Label& label, Image& gauge, const GaugeFace& face) {
    label.SetText(face.text);
    gauge.fill = face.fill;
}

}  // namespace

// Rows

void Ctr_ItemCopies::SetItem(int idx) {
    NowIdx = idx;
    RefreshUi();
}

std::string_view Ctr_ItemCopies::NowId() const {
    return kind_.Listed(NowIdx) ? kind_.Id(NowIdx) : std::string_view();
}

void Ctr_ItemCopies::RefreshUi() {
    TR_GradeRoot->Show("");
    TR_IconRoot->Show("");
    // Hidden up front because the two early returns below, for no table row and for a row not
    // owned, never reach the line that sets it from the gauge.
    Obj_NotiLvUp->SetActive(false);
    if (!kind_.Listed(NowIdx)) {
        lbl_lv->SetText("Lv.0");
        ShowGauge(*lbl_gauge, *img_gauge, {});
        if (LocksWithoutRow()) Obj_Locked->SetActive(true);
        return;
    }

    const CopiesState state = StateOf(kind_, NowIdx);
    TR_GradeRoot->Show(state.grade);
    TR_IconRoot->Show(NowId());
    RefreshEquiped();
    Obj_Locked->SetActive(!state.owned);
    if (!state.owned) {
        lbl_lv->SetText("Lv.0");
        ShowGauge(*lbl_gauge, *img_gauge, {});
        return;
    }
    lbl_lv->SetText(RowLevelText(state));
    const GaugeFace face = GaugeOf(state, "MAX +{0}");
    ShowGauge(*lbl_gauge, *img_gauge, face);
    Obj_NotiLvUp->SetActive(face.dot);
}

void Ctr_ItemCopies::RefreshEquiped() {
    // The table test comes first: a row without an index has an empty id, which would match any
    // empty slot and mark the row as equipped.
    Obj_Equiped->SetActive(kind_.Listed(NowIdx) && Holds(kind_.Slots(), NowId()));
}

bool Ctr_ItemCopies::AbleUpgrade() const {
    return StateOf(kind_, NowIdx).Upgradable();
}

void Ctr_ItemCopies::CheckAbleDoUgrade() {
    // Goes by the dot of the last redraw, not by the copies, so it has to run before the row is
    // redrawn with its copies spent.
    if (kind_.Listed(NowIdx) && Obj_NotiLvUp->IsActive()) Replay(*Obj_LevelUp);
}

int Ctr_ItemCopies::GetNowLeftCnt(int accHave, int nowLv) const {
    // What levels have used up depends on the grade, which only a table row has; without one the
    // count comes back unchanged.
    return kind_.Listed(NowIdx) ? LeftCopies(kind_, accHave, nowLv, kind_.Grade(NowIdx)) : accHave;
}

void Ctr_ItemCopies::BtnClick() {
    PopSelectCtr->SetItem(NowIdx);
}

// The detail popup

void Ctr_PopSelectCopies::SetItem(int idx) {
    NowIdx = idx;
    // Redrawn here and not left to OnShown alone, so a popup that is already open moves to the new
    // row as well.
    RefreshUi();
    SetActive(true);
}

void Ctr_PopSelectCopies::RefreshUi() {
    HideGrade();
    TR_IconRoot->Show("");
    Obj_NotiUp->SetActive(false);
    Obj_Locked->SetActive(false);
    // Stays greyed when there is no table row, since that path returns before ownership is looked
    // at.
    btn_Equip->interactable = false;
    if (!kind_.Listed(NowIdx)) {
        lbl_lv->SetText("Lv.1");
        lbl_lvGradeup->SetText("");
        ShowGauge(*lbl_gauge, *img_gauge, {});
        ShowWithoutRow();
        return;
    }

    const CopiesState state = StateOf(kind_, NowIdx);
    lbl_lv->SetText(FillText("{0} Lv.{1}", Localize(kind_.Name(NowIdx)), state.lv));
    lbl_lvGradeup->SetText(state.composed < 1 ? "" : FillText("{0} Lv{1}", Localize("합성"), state.composed));
    ShowGrade(state.grade);
    TR_IconRoot->Show(kind_.Id(NowIdx));

    const GaugeFace face = GaugeOf(state, maxFormat_);
    ShowGauge(*lbl_gauge, *img_gauge, face);
    Obj_NotiUp->SetActive(face.dot);
    Obj_Locked->SetActive(!state.owned);
    btn_Equip->interactable = state.owned;

    ShowStats(NowIdx, state.lv);
    lbl_got->SetText(GotText(kind_, state));
}

void Ctr_PopSelectCopies::BtnClick_LvUp() {
    if (kind_.Listed(NowIdx) && Obj_NotiUp->IsActive()) {
        const std::string id(kind_.Id(NowIdx));
        // Read before LevelUp raises the record, because both tests below need the level from
        // before the press. With a top level of 10, a press at 8 buys level 9 only, one at 9 buys
        // level 10 and composes, and one at 10 only composes.
        const int lv = StateOf(kind_, NowIdx).lv;
        const int top = kind_.TopLevel();
        if (lv < top) {
            kind_.LevelUp(lv + 1, id, "upgrade_select_pop");
            Replay(*Obj_LevelUp);
            Frame().BookCtr->CheckBookProgress();
        }
        // The press that reaches the top level composes at once too.
        if (lv + 1 >= top) kind_.Compose(id);
    }
    // The popup is not among the menu's rows, so it needs its own redraw. All three calls run even
    // when the press bought nothing.
    RefreshUi();
    menu->RefreshUI();
    Frame().ChangePowerCtr->CheckShowPowerChange();
}

// Only what is owned goes into a slot: the rows of the rest are shown, under a lock, for what they would give.
void Ctr_PopSelectCopies::BtnClick_Equip() {
    if (kind_.Listed(NowIdx) && StateOf(kind_, NowIdx).owned) menu->EquipFromPopup(std::string(kind_.Id(NowIdx)));
}

int Ctr_PopSelectCopies::GetNowLeftCnt(int accHave, int nowLv) const {
    return kind_.Listed(NowIdx) ? LeftCopies(kind_, accHave, nowLv, kind_.Grade(NowIdx)) : accHave;
}

void Ctr_PopSelectCopies::OnDisabled() {
    ReleaseUnusedMemory();
}

// The slot-choice popup

void Ctr_PopEquipCopies::SetInfo(std::string_view id) {
    NowId = id;
    // An open popup gets no new OnShown, so its view is rebuilt directly; a closed one builds it
    // through OnShown, by which time NowId is set.
    if (IsActive()) {
        InitView();
    } else {
        SetActive(true);
    }
}

void Ctr_PopEquipCopies::InitView() {
    ShowSlots();
    for (int slot = 0; slot < std::ssize(Obj_Fingers); ++slot) Obj_Fingers[slot]->SetActive(kind_.SlotOpen(slot));
}

void Ctr_PopEquipCopies::SelectSlot(int idx) {
    // The lock has to be tested here, as PlaceInSlot takes any index it is given.
    if (!NowId.empty() && kind_.SlotOpen(idx)) menu->PlaceInSlot(idx, NowId);
    SetActive(false);
}

void Ctr_PopEquipCopies::OnDisabled() {
    ReleaseUnusedMemory();
}

// The screen

void Ctr_CopiesMenu::OnFirstShown() {
    for (int idx = 0; idx < kind_.TableSize(); ++idx) {
        if (kind_.Listed(idx)) RowAt<Ctr_ItemCopies>(*scrollView->content, idx, templateScrollItem).SetItem(idx);
    }
    RefreshBesideRows();
}

std::vector<Ctr_ItemCopies*> Ctr_CopiesMenu::Rows() const {
    return RowsOf<Ctr_ItemCopies>(*scrollView->content);
}

void Ctr_CopiesMenu::RefreshUI() {
    // Until the first showing there are no rows to redraw, and the notice dots are then reached
    // through CheckNotiShow alone.
    if (!isStart) return;
    for (Ctr_ItemCopies* row : Rows()) row->RefreshUi();
    RefreshBesideRows();
    CheckNotiShow();
}

void Ctr_CopiesMenu::RefreshEquiped() {
    for (Ctr_ItemCopies* row : Rows()) row->RefreshEquiped();
}

void Ctr_CopiesMenu::BtnClick_UpgradeAll() {
    // The effects come before the upgrade and the redraw: afterwards the dots that pick the rows
    // would already show the new state.
    for (Ctr_ItemCopies* row : Rows()) row->CheckAbleDoUgrade();
    UpgradeAll(kind_);
    RefreshUI();
    Frame().ChangePowerCtr->CheckShowPowerChange();
    Frame().BookCtr->CheckBookProgress();
}

void Ctr_CopiesMenu::BtnClick_GotoShop() {
    Frame().OnClickMenuTab(InGameUiMgr::ShopTab);
}

void Ctr_CopiesMenu::UpdateInfoItem(std::string_view id) {
    for (Ctr_ItemCopies* row : Rows()) {
        // An id sits on one table row, so the search ends at the first match. An id without a row
        // redraws nothing, but the dots are still checked.
        if (row->NowId() != id) continue;
        row->RefreshUi();
        break;
    }
    CheckNotiShow();
}

bool Ctr_CopiesMenu::NotiCheckNoneStartObject() const {
    return std::ranges::any_of(kind_.Owned(), [this](const HaveItemInfo& owned) {
        // A record whose id is not in the table yields -1, which Listed turns down before StateOf
        // is asked.
        const int idx = kind_.IndexOf(owned.id);
        return kind_.Listed(idx) && StateOf(kind_, idx).Upgradable();
    });
}

int Ctr_CopiesMenu::GetNowLeftCnt(int accHave, int nowLv, int grade) const {
    return LeftCopies(kind_, accHave, nowLv, grade);
}

bool Ctr_CopiesMenu::ShowUpgradeDot() {
    // Before the first showing there are no rows, and asking them would always answer no, so the
    // player data is asked instead.
    const bool able = isStart ? std::ranges::any_of(Rows(), &Ctr_ItemCopies::AbleUpgrade) : NotiCheckNoneStartObject();
    Obj_NotiAllUp->SetActive(able);
    return able;
}

void Ctr_CopiesMenu::EquipFromPopup(const std::string& id) {
    const std::vector<std::string>& slots = kind_.Slots();
    const auto free = std::ranges::find_if(slots, [this, &slots](const std::string& slot) {
        // The slot is taken by reference, so its distance from the start of the vector is its
        // index, which SlotOpen needs. A copy would break this.
        return slot.empty() && kind_.SlotOpen(&slot - slots.data());
    });
    if (free != slots.end()) {
        PlaceInSlot(static_cast<int>(free - slots.begin()), id);
    } else {
        PopEquipCtr->SetInfo(id);
    }
    PopSelectCtr->ClosePopup();
}

// Counts open slots, filled or not, while collecting the empty ones. With slots 0 to 2 open, only
// slot 0 filled and three items owned, the result is 1 and 2; with two items owned it is empty, as
// 2 is less than 3.
std::vector<int> EmptyOpenSlots(const CopiesKind& kind, const std::vector<std::string>& slots) {
    std::vector<int> empty;
    int open = 0;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (!kind.SlotOpen(slot)) continue;
        ++open;
        if (slots[slot].empty()) empty.push_back(slot);
    }
    if (std::ssize(kind.Owned()) < open) empty.clear();
    return empty;
}

/*
 * Runs the popup for one owned artifact and the popup that picks a slot for it. Both keep only an
 * id, and the detail popup looks the artifact up again for each action, so one that has gone is
 * simply ignored. Raising and exchanging cost AP, breaking gives AP; all three change the player's
 * data first, then refresh the menu, the battle power and the mage's HP, and close the popup.
 * Equipping goes through the menu's SetSlotArtifact, directly if an open slot is empty and
 * otherwise after a choice in the second popup.
 */
#include "screens/upgrade/Ctr_PopArtifact.h"

#include "battle/InGameUiMgr.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/shop/Ctr_GetArtifact.h"
#include "screens/upgrade/Artifacts.h"
#include "screens/upgrade/Ctr_ItemArtifact.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Children.h"
#include "tables/TableDataMgr.h"

namespace {

// Grade 6 can still be raised; the cover appears from grade 7 on.
constexpr int kTopGradeToRaise = 6;

int AP() {
    return Player().AP.Number();
}

}  // namespace

// The detail popup

void Ctr_PopSelectArtifact::SetItem(const std::string& id) {
    NowId = id;
    if (NowId.empty()) return SetActive(false);
    RefreshUi();
    SetActive(true);
}

const ArtifactInfo* Ctr_PopSelectArtifact::NowData() const {
    return OwnedArtifact(NowId);
}

void Ctr_PopSelectArtifact::RefreshUi() {
    const ArtifactInfo* artifact = NowData();
    // The popup closes itself when the player no longer owns the artifact.
    if (!artifact) return SetActive(false);
    ArtifactItemCtr->SetItem(NowId);
    const int grade = artifact->grade;
    ShowOnlyChild(*TR_GradeRoot, grade - 1);
    Obj_NotiUp->SetActive(false);
    Obj_Locked->SetActive(artifact->locked);

    lbl_eff->SetText(JoinLines(ArtifactEffectLines(*artifact)));
    lbl_title->SetText(ArtifactTitle(*artifact));
    lbl_break->SetText(FillText("+{0}", ByGrade(Common().list_break_artifact_get_ap, grade)));
    ShowPrice(*lbl_change, ByGrade(Common().list_need_change_artifact_ap, grade));
    ShowPrice(*lbl_gadeUp, ByGrade(Common().list_need_upgrade_artifact_ap, grade));
    // BtnClick_GradeUp tests this cover instead of the grade, so it must be set on every redraw.
    Obj_LockGradeUp->SetActive(grade > kTopGradeToRaise);
}

void Ctr_PopSelectArtifact::ShowPrice(Label& label, int price) const {
    label.SetText(FillText("{0}", price));
    // The colour is display only; the click handlers compare the AP with the price again. An exact
    // match is enough.
    label.color = AP() >= price ? Color::White : Color::Red;
}

// An equipped artifact that went or changed may have carried HP, whose top the mage takes at once.
void Ctr_PopSelectArtifact::ShowArtifactsChanged() {
    menu->RefreshUI_Artifact();
    menu->UpdateBattlePower();
    menu->FitMageToNewHP();
}

void Ctr_PopSelectArtifact::BtnClick_GradeUp() {
    const ArtifactInfo* artifact = NowData();
    if (!artifact || Obj_LockGradeUp->IsActive()) return;
    // The grade is copied out, and the artifact pointer is not used again once GradeUpArtifact has
    // changed the player's artifacts. The reveal shows the id which that call returns, not NowId.
    const int grade = artifact->grade;
    const int price = ByGrade(Common().list_need_upgrade_artifact_ap, grade);
    if (AP() < price) return;
    const std::string raised = AppData().GradeUpArtifact(NowId, grade, price);
    menu->PopGetArtifactCtr->ShowGetGradeUp(raised);
    Frame().RefreshAP();
    ShowArtifactsChanged();
    SetActive(false);
}

void Ctr_PopSelectArtifact::BtnClick_Change() {
    const ArtifactInfo* artifact = NowData();
    if (!artifact) return;
    const int grade = artifact->grade;
    const int price = ByGrade(Common().list_need_change_artifact_ap, grade);
    if (AP() < price) return;
    // Follows the same order as a raise, but without a grade limit.
    const std::string changed = AppData().ChangeArtifact(NowId, grade, price);
    menu->PopGetArtifactCtr->ShowGetChange(changed);
    Frame().RefreshAP();
    ShowArtifactsChanged();
    SetActive(false);
}

void Ctr_PopSelectArtifact::BtnClick_Break() {
    const ArtifactInfo* artifact = NowData();
    if (!artifact) return;
    // The answer comes later, when the popup may already show another artifact. The callback
    // therefore holds its own copies of the id and the AP, and checks again that the artifact is
    // still owned before breaking it.
    const std::string id = NowId;
    const int ap = ByGrade(Common().list_break_artifact_get_ap, artifact->grade);
    Frame().DialogCtr->ShowConfirm(Localize("아티팩트를 분해 하시겠습니까?"), [this, id, ap](bool yes) {
        if (!yes || !OwnedArtifact(id)) return;
        AppData().BreakArtifact(id, ap);
        Frame().ShowGetAPAct(Vec2(TR_RootAP->Position()), ap);
        ShowArtifactsChanged();
        SetActive(false);
    });
}

void Ctr_PopSelectArtifact::BtnClick_Equip() {
    if (!NowData()) return;
    for (int slot = 0; slot < ArtifactSlotCount(); ++slot) {
        // The first slot that is both open and empty takes the artifact without asking. If slot 0
        // is filled, slot 1 open and empty, it goes to slot 1. Only when there is none does the
        // slot-choice popup open.
        if (!ArtifactSlotOpen(slot) || !Player().List_Slot_Artifact[slot].empty()) continue;
        menu->SetSlotArtifact(slot, NowId);
        return SetActive(false);
    }
    menu->PopEquipArtifactCtr->SetInfo(NowId);
    SetActive(false);
}

void Ctr_PopSelectArtifact::OnDisabled() {
    ReleaseUnusedMemory();
}

// The slot-choice popup

void Ctr_PopEquipArtifact::SetInfo(const std::string& id) {
    NowId = id;
    // A popup that is already active redraws its slots directly for the new id.
    if (IsActive()) {
        InitView();
    } else {
        SetActive(true);
    }
}

void Ctr_PopEquipArtifact::InitView() {
    for (int slot = 0; slot < std::ssize(list_slot); ++slot) list_slot[slot]->SetSlot(slot);
    // The fingers point at every open slot, filled ones included, since choosing one of those is
    // allowed as well.
    for (int slot = 0; slot < std::ssize(Obj_Fingers); ++slot) Obj_Fingers[slot]->SetActive(ArtifactSlotOpen(slot));
}

void Ctr_PopEquipArtifact::SelectSlot(int idx) {
    // Choosing a locked slot equips nothing but still closes the popup.
    if (!NowId.empty() && ArtifactSlotOpen(idx)) menu->SetSlotArtifact(idx, NowId);
    SetActive(false);
}

void Ctr_PopEquipArtifact::OnDisabled() {
    ReleaseUnusedMemory();
}

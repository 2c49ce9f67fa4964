/*
 * Draws an artifact in two places: a cell of the list, which is given an id, and an equip slot,
 * which is given an index and reads its id from the player's slot list. Both look the artifact up
 * again at each redraw and open the same kind of popup on a click. A slot's id is only as fresh as
 * its last RefreshUI.
 */
#include "screens/upgrade/Ctr_ItemArtifact.h"

#include "battle/InGameUiMgr.h"
#include "engine/ui/CanvasGroup.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/Artifacts.h"
#include "screens/upgrade/Ctr_PopArtifact.h"
#include "shell/widgets/IconSet.h"
#include "tables/TableDataMgr.h"

namespace {

void ShowArtifact(IconSet& grade, IconSet& icon, const ArtifactInfo& artifact) {
    grade.Show(artifact.grade);
    icon.Show(ArtifactIconId(artifact.id));
}

}  // namespace

// The cell

void Ctr_ItemArtifact::SetItem(const std::string& id) {
    nowId = id;
    RefreshUi();
}

void Ctr_ItemArtifact::OnFirstShown() {
    Obj_NotiUp->SetActive(false);
    RefreshUi();
}

const ArtifactInfo* Ctr_ItemArtifact::NowData() const {
    return OwnedArtifact(nowId);
}

void Ctr_ItemArtifact::RefreshUi() {
    const ArtifactInfo* artifact = NowData();
    // A cell whose artifact is not owned turns invisible and takes no clicks, but its object stays
    // active.
    CVG_Root->alpha = artifact ? 1 : 0;
    CVG_Root->interactable = artifact != nullptr;
    if (!artifact) return;
    ShowArtifact(*TR_GradeRoot, *TR_IconRoot, *artifact);
    Obj_Locked->SetActive(artifact->locked);
    RefreshEquiped();
}

void Ctr_ItemArtifact::RefreshEquiped() {
    Obj_Equiped->SetActive(IsArtifactEquipped(nowId));
}

void Ctr_ItemArtifact::BtnClick() {
    if (PopSelectCtr) PopSelectCtr->SetItem(nowId);
}

// The slot

void Ctr_SlotArtifact::SetSlot(int idx) {
    NowSlotIdx = idx;
    if (IsLive()) RefreshUI();
}

const ArtifactInfo* Ctr_SlotArtifact::NowData() const {
    // A locked slot counts as empty, whatever id it last read.
    return ArtifactSlotOpen(NowSlotIdx) ? OwnedArtifact(NowId) : nullptr;
}

void Ctr_SlotArtifact::RefreshUI() {
    // Both start hidden, so each early return below leaves just what it has switched on.
    Obj_PanIconRoot->SetActive(false);
    Obj_Locked->SetActive(false);
    if (NowSlotIdx < 0) return;
    if (!ArtifactSlotOpen(NowSlotIdx)) {
        Obj_Locked->SetActive(true);
        return;
    }
    // Read only after the index and lock tests, and before NowData, which looks up this id.
    NowId = Player().List_Slot_Artifact[NowSlotIdx];
    const ArtifactInfo* artifact = NowData();
    if (!artifact) return;
    Obj_PanIconRoot->SetActive(true);
    ShowArtifact(*TR_GradeRoot, *TR_IconRoot, *artifact);
}

void Ctr_SlotArtifact::RefreshUnlock() {
    // Lifts the cover only; the icon waits for the next RefreshUI.
    if (Obj_Locked->IsActive() && ArtifactSlotOpen(NowSlotIdx)) Obj_Locked->SetActive(false);
}

void Ctr_SlotArtifact::ShowNoti(bool view) {
    Obj_Noti->SetActive(view);
}

void Ctr_SlotArtifact::BtnClick() {
    if (NowSlotIdx < 0) return;
    // A locked slot answers with the stage that opens it instead of the popup.
    if (!ArtifactSlotOpen(NowSlotIdx)) return Frame().ShowToast(UnlockText(ArtifactSlotUnlockStage(NowSlotIdx)));
    if (PopSelectCtr) PopSelectCtr->SetItem(NowId);
}

// The two small artifact widgets. A cell shows one owned artifact in its grade's frame, with its lock and equipped
// marks; the grid, the detail popup and the reveal all use it. A slot widget shows what an equip slot holds, or its
// lock until the best stage opens it.
#pragma once

#include <string>

#include "playerdata/AppDefines.h"
#include "shell/widgets/Showable.h"

class CanvasGroup;
class IconSet;
class Ctr_PopSelectArtifact;

class Ctr_ItemArtifact : public Showable {
public:
    void SetItem(const std::string& id);
    // An id that no owned artifact has leaves the cell clear and deaf.
    void RefreshUi();
    void RefreshEquiped();
    // Opens the detail popup.
    void BtnClick();
    // Looked up afresh: null for an empty cell.
    const ArtifactInfo* NowData() const;

    CanvasGroup* CVG_Root = nullptr;
    IconSet *TR_IconRoot = nullptr, *TR_GradeRoot = nullptr;
    Object *Obj_Locked = nullptr, *Obj_NotiUp = nullptr, *Obj_Equiped = nullptr;
    std::string nowId;
    Ctr_PopSelectArtifact* PopSelectCtr = nullptr;  // none on the popup's and the reveal's own cells

private:
    void OnFirstShown() override;
    void OnShown() override { RefreshUi(); }
};

class Ctr_SlotArtifact : public Showable {
public:
    void SetSlot(int idx);
    void RefreshUI();
    // Lifts the lock of a slot that has opened since, and redraws nothing else.
    void RefreshUnlock();
    void ShowNoti(bool view);
    // A locked slot toasts its unlock stage; an open one shows its artifact.
    void BtnClick();
    // Looked up afresh: null for an empty or locked slot.
    const ArtifactInfo* NowData() const;

    IconSet *TR_IconRoot = nullptr, *TR_GradeRoot = nullptr;
    Object *Obj_PanIconRoot = nullptr, *Obj_Locked = nullptr;
    Object* Obj_Noti = nullptr;  // the status menu's notice check owns it
    int NowSlotIdx = -1;
    std::string NowId;
    Ctr_PopSelectArtifact* PopSelectCtr = nullptr;  // none in the slot-choice popup, whose slots choose instead

private:
    void OnShown() override { RefreshUI(); }
};

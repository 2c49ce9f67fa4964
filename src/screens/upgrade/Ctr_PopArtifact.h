// The two popups of the artifact panel. The detail popup shows one owned artifact with its effects and what its
// grade-up, change and break cost or pay in AP, and does them or equips it; the slot-choice popup takes the slot for
// it when no open slot is empty.
#pragma once

#include <string>
#include <vector>

#include "playerdata/AppDefines.h"
#include "shell/widgets/Showable.h"

class Ctr_ItemArtifact;
class Ctr_SlotArtifact;
class Ctr_StatusMenu;
class Label;

class Ctr_PopSelectArtifact : public Showable {
public:
    // Opens on the artifact; an empty id closes the popup instead.
    void SetItem(const std::string& id);
    void RefreshUi();
    // These two do nothing while the AP fall short, nor the grade-up past the top grade.
    void BtnClick_GradeUp();
    void BtnClick_Change();
    // Asks first.
    void BtnClick_Break();
    // Into the first open empty slot, or else through the slot-choice popup.
    void BtnClick_Equip();
    void ClosePopup() { SetActive(false); }
    const ArtifactInfo* NowData() const;

    Ctr_ItemArtifact* ArtifactItemCtr = nullptr;
    Object* TR_GradeRoot = nullptr;  // child i names grade i + 1
    Object* TR_RootAP = nullptr;     // where the AP of a break fly to
    Object *Obj_Locked = nullptr, *Obj_LockGradeUp = nullptr, *Obj_NotiUp = nullptr;
    Label *lbl_title = nullptr, *lbl_eff = nullptr, *lbl_break = nullptr, *lbl_change = nullptr, *lbl_gadeUp = nullptr;
    std::string NowId;
    Ctr_StatusMenu* menu = nullptr;

private:
    void OnShown() override { RefreshUi(); }
    void OnDisabled() override;
    void ShowPrice(Label& label, int price) const;
    void ShowArtifactsChanged();
};

class Ctr_PopEquipArtifact : public Showable {
public:
    void SetInfo(const std::string& id);
    void InitView();
    // A locked slot is ignored; the popup closes in every case.
    void SelectSlot(int idx);
    void ClosePopup() { SetActive(false); }

    std::vector<Ctr_SlotArtifact*> list_slot;
    std::vector<Object*> Obj_Fingers;  // one per slot, over the open ones
    std::string NowId;
    Ctr_StatusMenu* menu = nullptr;

private:
    void OnShown() override { InitView(); }
    void OnDisabled() override;
};

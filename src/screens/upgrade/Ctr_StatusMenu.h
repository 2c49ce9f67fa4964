// The first menu of the bottom bar, on its panel: stats bought with gold, three pages of abilities rerolled with
// magic stones, and the artifacts with their equip slots. It keeps the lock covers and notice dots of its tabs and of
// the bottom bar's status button up to date, even before it was first shown, and moves the stats at their top level to
// the end.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/ScrollView.h"
#include "shell/widgets/Showable.h"

class Ctr_GetArtifact;
class Ctr_ItemAbility;
class Ctr_PopEquipArtifact;
class Ctr_PopSelectArtifact;
class Ctr_SlotArtifact;
class HoldRepeat;
class Label;
class TabButton;

class Ctr_StatusMenu : public Showable {
public:
    // These five do nothing before the first showing.
    void RefreshUI();
    void RefreshUI_Status();
    void RefreshUI_Ability();
    void RefreshUI_Artifact();
    void SetMaxStatLastSibling();

    void RefreshUI_AP();
    void UpdateBattlePower();
    // Covers and dots; also gives the second and third ability pages their starting abilities once they open.
    void CheckStatusNoti();

    void OnClickTab_Status();
    void OnClickTab_Ability();
    void OnClickTab_Artifact();
    void TabClick_AbilityGroup(int group);
    void TabClick_EquipAbilityGroup();
    // The press and the release of the reroll button. The hold calls the release itself when it stops.
    void BtnClick_GachaAbility();
    void BtnClickEndAbility();
    bool isClickOnBtnAbility() const;
    // Puts the artifact in the slot and out of any other; checks neither the index nor the lock.
    void SetSlotArtifact(int slot, const std::string& id);
    // The mage takes the player's top HP, when it differs, and keeps what HP it has within it.
    void FitMageToNewHP();
    // Asks, then breaks every unequipped artifact of grade 4 or lower.
    void BtnClick_AllbreakArtifact();

    ScrollView* scrollView = nullptr;
    Template templateScrollItem;  // of a row with a Ctr_ItemStatus
    std::vector<Ctr_ItemAbility*> AbilityCtrs;

    Object *Obj_PanUpgrade = nullptr, *Obj_PanAbility = nullptr, *Obj_PanArtifact = nullptr;
    TabButton *Tab_Upgrade = nullptr, *Tab_Ability = nullptr, *Tab_Artifact = nullptr;
    TabButton *Tab_AbilityGroup1 = nullptr, *Tab_AbilityGroup2 = nullptr, *Tab_AbilityGroup3 = nullptr;
    TabButton* Tab_AbilityEquip = nullptr;  // on while the page shown is the one equipped

    Object *Obj_LockAbility = nullptr, *Obj_LockAbility2 = nullptr, *Obj_LockAbility3 = nullptr;
    Object* Obj_LockArtifact = nullptr;
    Object *Obj_NotiAbility = nullptr, *Obj_NotiAbility1 = nullptr, *Obj_NotiAbility2 = nullptr;
    Object *Obj_NotiAbility3 = nullptr, *Obj_NotiArtifact = nullptr;
    Object* Obj_NotiMenuStat = nullptr;  // on the bottom bar's status button: the frame sets it

    Object* Obj_btnChangeAbility = nullptr;
    Object* Obj_ChangeOnAbility = nullptr;  // shown while the reroll is held
    Sound snd_change_ability;               // may be empty

    Label *lbl_BattlePower = nullptr, *lbl_Stone = nullptr, *lbl_AP = nullptr;

    ScrollView* scrollView_Artifact = nullptr;  // its content holds the cells, each with a Ctr_ItemArtifact
    Template templateArtifactCell;              // for a hoard beyond the cells built
    std::vector<Ctr_SlotArtifact*> List_CtrSlotArtifact;
    Object* Obj_EmptyArtifact = nullptr;
    Label* lbl_cntArtifact = nullptr;
    Ctr_PopSelectArtifact* PopSelectArtifactCtr = nullptr;
    Ctr_PopEquipArtifact* PopEquipArtifactCtr = nullptr;
    Ctr_GetArtifact* PopGetArtifactCtr = nullptr;  // the reveal of a won, changed or graded-up artifact

    int SelectAbilityGroup = 0;  // the page shown, which is not saved

private:
    void OnFirstShown() override;
    void OnShown() override;

    void BuildStatRows();
    void ShowPanel(TabButton& tab, Object& panel);
    // One step of the reroll hold; false when it stops.
    bool OnClickAbilityChange();
    bool ShowsRolledHighGrade();
    void NoticePowerOfEquippedPage();
    bool NoticeArtifactSlots();
    void BreakArtifacts(const std::vector<std::string>& ids);
    HoldRepeat& RerollHold() const;

    int rerollGroup_ = 0;
    bool rolledHighGrade_ = false;  // by the last step of the reroll
};

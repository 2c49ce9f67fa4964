// One slot of an ability page in the status menu: the ability's text in the frame of its grade, and the lock that
// keeps a reroll from changing it.
#pragma once

#include "playerdata/AppDefines.h"
#include "shell/widgets/IconSet.h"
#include "shell/widgets/Showable.h"
#include "tables/TableRows.h"

class Image;
class Label;
class TabButton;

class Ctr_ItemAbility : public Showable {
public:
    void SetInfo(int idx, int group);
    void RefreshUI();
    // Flashes the slot and redraws it; true when its new ability is above grade 5.
    bool ShowGachaAction();
    void BtnClick_Lock();

    // The slot's record on its page; null while NowIdx is -1 or past the page.
    AbilityInfo* NowAbilityInfo() const;

    IconSet* TR_RootGrade = nullptr;  // the frame of the grade
    Label* lbl_ability = nullptr;
    TabButton* Tab_Lock = nullptr;  // on while the slot is not locked
    Image* img_Change = nullptr;    // the flash, clear at rest

    int NowIdx = -1;
    int NowGroup = 0;
    const TableData_Ability* NowAbilityData = nullptr;

private:
    void OnFirstShown() override;
    void OnShown() override { RefreshUI(); }
};

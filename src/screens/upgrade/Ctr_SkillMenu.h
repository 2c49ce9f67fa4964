// The skill menu, the second tab of the bottom menu: every skill of the table with its level and copies, upgrade-all,
// the two skill groups, and equipping into the slots of the battle's skill buttons. The slot-choice popup shows those
// buttons too. What it shares with the soul menu lives in CopiesScreens.h.
#pragma once

#include "screens/upgrade/CopiesScreens.h"

class Ctr_BtnSkill;
class TabButton;

class Ctr_ItemSkill : public Ctr_ItemCopies {
public:
    Ctr_ItemSkill() : Ctr_ItemCopies(SkillCopies()) {}
};

class Ctr_PopEquipSkill : public Ctr_PopEquipCopies {
public:
    Ctr_PopEquipSkill() : Ctr_PopEquipCopies(SkillCopies()) {}

    std::vector<Ctr_BtnSkill*> list_slot;

private:
    void ShowSlots() override;
};

class Ctr_SkillMenu : public Ctr_CopiesMenu {
public:
    Ctr_SkillMenu() : Ctr_CopiesMenu(SkillCopies()) {}

    void CheckNotiShow() override;
    // A locked second group answers with a toast.
    void TabClick_Group(int idx);
    // In the selected group; the other group keeps its slots.
    void SetSlotSkill(int idx, const std::string& id);
    void PlaceInSlot(int idx, const std::string& id) override { SetSlotSkill(idx, id); }

    TabButton *Tab_Group1 = nullptr, *Tab_Group2 = nullptr;
    Object* Obj_LockGroup2 = nullptr;
    Object* Obj_NotiMenuSkill = nullptr;  // on the bottom menu's tab

private:
    void RefreshBesideRows() override;
};

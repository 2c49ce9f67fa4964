/*
 * Keeps the two skill groups, their slots and the notice dots in step with the player data. A
 * change of group or slot follows one order: write the data, save it, let the frame update the
 * battle's side, then redraw this menu. The group tab relies on the cover that CheckNotiShow sets.
 */
#include "screens/upgrade/Ctr_SkillMenu.h"

#include <algorithm>

#include "battle/Ctr_BtnSkill.h"
#include "battle/InGameUiMgr.h"
#include "playerdata/AppDataMgr.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

void Ctr_PopEquipSkill::ShowSlots() {
    for (int slot = 0; slot < std::ssize(list_slot); ++slot) list_slot[slot]->SetSlot(slot);
}

void Ctr_SkillMenu::RefreshBesideRows() {
    Tab_Group1->SetOn(Player().SelectSkillGroup == 0);
    Tab_Group2->SetOn(Player().SelectSkillGroup == 1);
}

void Ctr_SkillMenu::CheckNotiShow() {
    const bool upgradable = ShowUpgradeDot();
    // Reaching the unlock stage is enough: with unlock_skill_group at 100 the cover is on at 99
    // and off at 100.
    Obj_LockGroup2->SetActive(Player().Max_Stage.Number() < Common().unlock_skill_group);

    // The second group has no locks of its own: every empty entry calls for a skill.
    std::vector<int> empty;
    if (Player().SelectSkillGroup == 1) {
        for (int slot = 0; slot < std::ssize(Player().List_Slot_Skill2); ++slot) {
            if (Player().List_Slot_Skill2[slot].empty()) empty.push_back(slot);
        }
    } else {
        empty = EmptyOpenSlots(kind_, Player().List_Slot_Skill);
    }
    const std::vector<Ctr_BtnSkill*>& buttons = Frame().List_SkillSlot;
    // Every button is set either way, so the dot of a slot filled since the last check goes out.
    for (int slot = 0; slot < std::ssize(buttons); ++slot) {
        buttons[slot]->ShowNoti(std::ranges::find(empty, slot) != empty.end());
    }
    Obj_NotiMenuSkill->SetActive(upgradable || !empty.empty());
}

void Ctr_SkillMenu::TabClick_Group(int idx) {
    if (idx == Player().SelectSkillGroup) return;
    if (idx == 1 && Obj_LockGroup2->IsActive()) return Frame().ShowToast(UnlockText(Common().unlock_skill_group));

    Player().SelectSkillGroup = idx;
    AppData().SavePlayerData_NoLog();
    Frame().ChangeSkillGroup();
    RefreshBesideRows();
    RefreshEquiped();
}

void Ctr_SkillMenu::SetSlotSkill(int idx, const std::string& id) {
    std::vector<std::string>& slots = Player().SkillSlots(Player().SelectSkillGroup);
    // A skill holds at most one slot of the group. Putting c in slot 0 of [a, b, c] gives [c, b,
    // empty]: a is dropped, not swapped into the slot c left.
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (slot == idx) {
            slots[slot] = id;
        } else if (slots[slot] == id) {
            slots[slot].clear();
        }
    }
    AppData().SavePlayerData_NoLog();
    Frame().RefreshSkillSlot();
    RefreshEquiped();
}

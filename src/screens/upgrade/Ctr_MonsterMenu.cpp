/*
 * Shows the souls' attack figures, runs the soul slots and decides which notice dots of the soul
 * menu are lit. The player's List_Slot_Soul is the one record of what is equipped; the slot
 * widgets keep only an index taken from it when they are drawn. A change to a slot therefore
 * writes that list first, then saves, redraws and tells the battle through ChangeEquip_Soul, where
 * -1 stands for an emptied slot. CheckNotiShow sets the empty-slot dots before
 * CheckMorePowerSoulEquipAble adds those for weaker souls.
 */
#include "screens/upgrade/Ctr_MonsterMenu.h"

#include <algorithm>
#include <cmath>

#include "battle/InGameUiMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/AppDataMgr.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Children.h"
#include "shell/widgets/IconSet.h"
#include "tables/TableDataMgr.h"

namespace {

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::string AttackKindText(const std::string& type) {
    if (type == "spray") return Localize("범위 스프레이 공격");
    if (type == "shoot") return Localize("발사 공격");
    return Localize("번개 공격");
}

// A percentage of the mage's base attack, also used to rank souls against each other. Grades start
// at 1, so grade g reads entry g - 1, and a grade outside the list throws. With soul_atk 50 and 2
// added a level, level 4 gives 50 + 2 * 3 = 56.
float PowerOf(const TableData_Mob& mob, int lv) {
    return mob.soul_atk + Common().list_soul_equip_atk_add.at(mob.grade - 1) * static_cast<float>(lv - 1);
}

std::string AttackText(const TableData_Mob& mob, int lv) {
    // At a power of 56 and a base attack of 1000 this comes to about 560 before the cut.
    const int64_t attack = Cut(PowerOf(mob, lv) * 0.01f * static_cast<float>(AppData().GetNowPlayerBaseATK(false)));
    const std::string amount = TableDataMgr::Get3NumDisplayString(attack, false);
    const float bonus = AppData().GetNowPlayerSoulAtkAdd();
    if (bonus <= 0) return Localize("공격력 {0}", amount);
    return Localize("공격력 {0}{1}", amount, FactorText(TenthsText(bonus)));
}

// The table's speeds have three decimals, and a sum of two floats carries noise in its seventh digit (0.8940001).
float ToThousandths(float value) {
    return std::round(value * 1000) / 1000;
}

// The orb's bonus reads as precisely as the speed beside it: cut to a tenth, a few percent of 0.568 would read 0.
std::string SpeedText(const TableData_Mob& mob, int lv) {
    const float speed = Common().list_soul_equip_atk_speed.at(mob.grade - 1) +
                        Common().list_soul_equip_atk_speed_add.at(mob.grade - 1) * static_cast<float>(lv - 1);
    std::string text = Localize("공격속도 {0}", ToThousandths(speed));
    // The orb's effect is a percentage of the speed: 3 becomes 0.03, and at speed 0.568 the bonus
    // is 0.01704, shown as 0.017.
    const float orb = AppData().GetNowPlayerOrbEff(mob.soul_type) * 0.01f;
    if (orb > 0) text += BonusText(NumberText(ToThousandths(orb * speed)));
    return text;
}

}  // namespace

// The detail popup

void Ctr_PopSelectSoul::HideGrade() {
    HideChildren(*TR_GradeTextRoot);
}

void Ctr_PopSelectSoul::ShowWithoutRow() {
    img_soul->color = {0.5f, 0.5f, 0.5f, 1};
}

void Ctr_PopSelectSoul::ShowGrade(int grade) {
    // The two lookups are offset differently: the grade texts count from child 0, while the
    // colours are indexed by the grade itself.
    ShowOnlyChild(*TR_GradeTextRoot, grade - 1);
    img_soul->color = colors_grade.at(grade);
}

void Ctr_PopSelectSoul::ShowStats(int idx, int lv) {
    // The index is not checked here, so the caller must pass one that lies in the monster table.
    const TableData_Mob& mob = Tables().TD_Mob()[idx];
    lbl_type->SetText(AttackKindText(mob.soul_type));
    lbl_atk->SetText(AttackText(mob, lv));
    lbl_speed->SetText(SpeedText(mob, lv));
}

// The slot widget

const TableData_Mob* Ctr_SlotSoul::NowMobData() const {
    return NowIdx < 0 ? nullptr : &Tables().TD_Mob()[NowIdx];
}

bool Ctr_SlotSoul::IsOpen() const {
    return SoulCopies().SlotOpen(NowSlotIdx);
}

bool Ctr_SlotSoul::IsFilled() const {
    // NowIdx dates from the last redraw, while the slot list is current. Testing both stops a
    // click on a slot that was emptied after this widget was drawn. The index is tested first,
    // which also keeps at() from being reached on a widget that was never filled.
    return NowIdx >= 0 && !Player().List_Slot_Soul.at(NowSlotIdx).empty();
}

void Ctr_SlotSoul::SetSlot(int idx) {
    NowSlotIdx = idx;
    if (IsActive()) RefreshUI();
}

void Ctr_SlotSoul::RefreshUI() {
    // Everything is cleared first, so each early return below leaves a finished picture: blank
    // without a slot, only the lock cover when locked, and no icon when empty.
    Obj_PanIconRoot->SetActive(false);
    Obj_Locked->SetActive(false);
    TR_IconRoot->Show("");
    if (NowSlotIdx < 0) return;
    if (!IsOpen()) {
        Obj_Locked->SetActive(true);
        return;
    }
    const std::string& id = Player().List_Slot_Soul.at(NowSlotIdx);
    NowIdx = id.empty() ? -1 : SoulCopies().IndexOf(id);
    if (NowIdx < 0) return;

    Obj_PanIconRoot->SetActive(true);
    TR_IconRoot->Show(id);
    img_Soul->color = colors_grade.at(NowMobData()->grade);
    img_Soul->SetActive(true);
}

void Ctr_SlotSoul::RefreshUnlock() {
    // Only the cover changes; the icon waits for the next RefreshUI.
    if (Obj_Locked->IsActive() && NowSlotIdx >= 0 && IsOpen()) Obj_Locked->SetActive(false);
}

// The number is the bare stage, not its name.
void Ctr_SlotSoul::ShowLockToast() const {
    Frame().ShowToast(Localize(Common().unlock_text, Common().list_unlock_soul_slot.at(NowSlotIdx)));
}

void Ctr_SlotSoul::BtnClick_Info() {
    if (NowSlotIdx < 0) return;
    if (!IsOpen()) return ShowLockToast();
    if (IsFilled()) PopSelectCtr->SetItem(NowIdx);
}

void Ctr_SlotSoul::BtnClick_Remove() {
    if (NowSlotIdx < 0) return;
    if (!IsOpen()) return ShowLockToast();
    if (!IsFilled()) return;
    // The list is cleared before the redraws, because RefreshUI reads the slot's content from it.
    Player().List_Slot_Soul.at(NowSlotIdx).clear();
    AppData().SavePlayerData_NoLog();
    RefreshUI();
    Frame().MenuMobCtr->RefreshEquiped();
    Battle().ChangeEquip_Soul(NowSlotIdx, -1);
}

// The slot-choice popup

void Ctr_PopEquipSoul::ShowSlots() {
    for (int slot = 0; slot < std::ssize(list_slot); ++slot) list_slot[slot]->SetSlot(slot);
}

// The screen

void Ctr_MonsterMenu::RefreshSlot() {
    for (int slot = 0; slot < std::ssize(list_slot); ++slot) list_slot[slot]->SetSlot(slot);
    RefreshEquiped();
}

// Puts the soul in one slot and takes it out of any other, so that it is never equipped twice.
// With A, B and C equipped, placing C in slot 0 leaves C, B and an empty slot; A is no longer
// equipped. Each slot that changes is reported to the battle separately, and the save and redraw
// follow once after the loop.
void Ctr_MonsterMenu::SetSlotSoul(int idx, const std::string& id) {
    std::vector<std::string>& slots = Player().List_Slot_Soul;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (slot == idx) {
            slots[slot] = id;
            Battle().ChangeEquip_Soul(slot, kind_.IndexOf(id));
        } else if (slots[slot] == id) {
            slots[slot].clear();
            Battle().ChangeEquip_Soul(slot, -1);
        }
    }
    AppData().SavePlayerData_NoLog();
    RefreshSlot();
}

void Ctr_MonsterMenu::CheckNotiShow() {
    const bool upgradable = ShowUpgradeDot();
    // Needed even when the screen is not live, since the dot on the bottom menu's tab depends on
    // it too.
    const std::vector<int> empty = EmptyOpenSlots(kind_, Player().List_Slot_Soul);
    if (IsLive()) {
        for (int slot = 0; slot < std::ssize(list_slot); ++slot) {
            list_slot[slot]->RefreshUnlock();
            list_slot[slot]->ShowNoti(std::ranges::find(empty, slot) != empty.end());
        }
    }
    // Called on its own line rather than inside the condition below, where an earlier true would
    // skip it and leave the rows and slots unmarked.
    const bool stronger = CheckMorePowerSoulEquipAble();
    Obj_NotiMenuSoul->SetActive(upgradable || stronger || !empty.empty());
}

// Ranks the owned souls by power and takes as many from the top as there are open slots. With
// three open slots and powers 80, 70, 60 and 50, of which 80, 70 and 50 are equipped, the soul of
// 60 is reported and marked, and the slot holding 50 gets a dot.
bool Ctr_MonsterMenu::CheckMorePowerSoulEquipAble() {
    std::vector<checkPowerOder> ranked;
    for (const HaveItemInfo& owned : Player().List_Mob) {
        const TableData_Mob* mob = Tables().FindMob(owned.id);
        // Owned monsters above the top soul grade, and ids without a table row, take no part in
        // the ranking.
        if (mob && mob->grade <= kTopSoulGrade) ranked.push_back({PowerOf(*mob, owned.lv.Number()), owned.id});
    }
    // The stable sort keeps souls of equal power in the order of the player's list, so a tie at
    // the cut goes the same way while that order stands.
    std::ranges::stable_sort(ranked, std::ranges::greater(), &checkPowerOder::power);

    const std::vector<std::string>& slots = Player().List_Slot_Soul;
    int open = 0;
    for (int slot = 0; slot < std::ssize(slots); ++slot) open += kind_.SlotOpen(slot) ? 1 : 0;
    std::vector<std::string> strongest, unequipped;
    for (int rank = 0; rank < std::min(std::ssize(ranked), static_cast<std::ptrdiff_t>(open)); ++rank) {
        strongest.push_back(ranked[rank].id);
        if (!Contains(slots, ranked[rank].id)) unequipped.push_back(ranked[rank].id);
    }
    // Until the screen has started, only the answer for the tab's dot is given, and rows and slots
    // are left alone.
    if (!isStart) return !unequipped.empty();

    // This never turns a slot's dot off: the empty-slot dots were set just before.
    for (int slot = 0; slot < std::min(std::ssize(list_slot), std::ssize(slots)); ++slot) {
        if (!slots[slot].empty() && !Contains(strongest, slots[slot])) list_slot[slot]->ShowNoti(true);
    }
    for (Ctr_ItemSoul* row : RowsOf<Ctr_ItemSoul>(*scrollView->content)) {
        // Set for every row, so a mark from an earlier check also goes out once its soul is
        // equipped or overtaken.
        row->ShowNoti_MorePower(Contains(unequipped, row->NowId()));
    }
    return !unequipped.empty();
}

/*
 * Works out the tower's locks, levels and feed steps from the player data and the tables without
 * changing either. Orb and staff levels are derived from running totals, and the CallsFor
 * functions tell whether a floor or slot has something affordable to do.
 */
#include "screens/upgrade/TowerRules.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "playerdata/AppDataMgr.h"
#include "tables/TableDataMgr.h"

namespace tower {

namespace {

int64_t Stones() {
    return Player().Stone.Number();
}

// Stones from level 1 to the start of level `level` + 1.
int64_t StonesThrough(int level, int64_t upStone) {
    // Level n costs n times upStone, so with 100 the first three cost 100 + 200 + 300 = 600.
    return SaturatingMultiply(upStone, int64_t{level} * (level + 1) / 2);
}

}  // namespace

bool IsLocked(int unlockStage) {
    // Reaching the stage is not enough: unlock stage 50 stays locked at Max_Stage 50 and opens at
    // 51.
    return unlockStage >= Player().Max_Stage.Number();
}

bool OrbSlotOpen(int slot) {
    if (slot == 1) return !IsLocked(Common().unlock_Orb2);
    if (slot == 2) return !IsLocked(Common().unlock_Orb3);
    return true;
}

bool OrbSlotCallsForRoll(int slot) {
    return OrbSlotOpen(slot) && !Player().OrbSlot(slot).locked && Stones() >= OrbRollPay;
}

bool OrbsCallForRoll() {
    return Stones() >= OrbRollPay && (!Player().Orb.locked || !Player().Orb2.locked);
}

bool StaffsCallForFeed() {
    const int topLevel = Common().max_lv_staff;
    return std::ranges::any_of(Player().List_Staff, [topLevel](const UpStatInfo& owned) {
        const TableData_Staff* row = Tables().FindStaff(owned.id);
        const int level = owned.lv.Number();
        // Asks for the whole cost of the level, not for one feed step.
        return row && level < topLevel && SaturatingMultiply(row->up_stone, int64_t{level}) <= Stones();
    });
}

bool RobeCallsForEnchant() {
    return Stones() >= Common().robe_enchant_pay && Player().RobeEnchant.Number() < std::ssize(Tables().TD_Robe());
}

CraftLevel OrbCraftLevel(int rollsMade) {
    const auto& needs = Common().list_orb_cnt_need_up;
    int left = rollsMade;
    for (size_t i = 0; i < needs.size(); ++i) {
        // With needs of 10 and 20, 15 rolls give level 2 at 5 of 20.
        if (left < needs[i]) return {static_cast<int>(i) + 1, left, needs[i], false};
        left -= needs[i];
    }
    return {std::max(1, static_cast<int>(needs.size())), 0, 0, true};
}

StaffStanding StaffStandingOf(int64_t stonesFed, int64_t upStone) {
    const int topLevel = Common().max_lv_staff;
    for (int level = 1; level < topLevel; ++level) {
        // With upStone 100, 350 stones give level 3 at 50 of 300.
        if (stonesFed < StonesThrough(level, upStone)) {
            return {level, stonesFed - StonesThrough(level - 1, upStone), SaturatingMultiply(upStone, int64_t{level})};
        }
    }
    return {std::max(1, topLevel), 0, 0};
}

int64_t FeedStep(int64_t need) {
    if (need <= 9'999) return 100;
    if (need <= 99'999) return 1'000;
    if (need <= 999'999) return 10'000;
    return 100'000;
}

const char* FeedStepText(int64_t need) {
    // The limits must match those of FeedStep, or the button would name another amount than it
    // takes.
    if (need <= 9'999) return "100";
    if (need <= 99'999) return "1a";
    if (need <= 999'999) return "10a";
    return "100a";
}

}  // namespace tower

/*
 * Splits the comma-list text columns of a row into their lists; each of these methods must run
 * after the row's JSON fields have been read, since it works from them.
 */
#include "tables/TableRows.h"

#include "tables/TableReader.h"

void TableData_Stage::SetMobList() {
    // Gold isn't among the JSON fields, so it gets its value here.
    Gold.Number(gold);
    list_mob = SplitText(mob, ',');
}

int CountSouls(const std::vector<TableData_Mob>& mobs) {
    return static_cast<int>(
        std::ranges::count_if(mobs, [](const TableData_Mob& mob) { return mob.grade <= kTopSoulGrade; }));
}

void TableData_DunGold::SetMobList() {
    list_mob = SplitText(mob, ',');
}

void TableData_Skill::SetUnlockList() {
    list_unlock_soul = ReadAt("unlock_type", [this] { return ParseCommaList<int>(unlock_type); });
}

void TableData_Book::SetIdList() {
    list_ids = SplitText(ids, ',');
}

void TableData_Robe::SetList() {
    list_eff = ReadAt("eff", [this] { return ParseCommaList<float>(eff); });
}

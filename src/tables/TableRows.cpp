#include "tables/TableRows.h"

#include "tables/TableReader.h"

void TableData_Stage::SetMobList() {
    Gold.Number(gold);
    list_mob = SplitText(mob, ',');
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

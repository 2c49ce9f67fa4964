// The design tables: the first line names the table ("TD_Skill"), the rest is its JSON as the packed asset holds it
// once deciphered. The reader is strict, so a TableError is a right answer; anything else is a fault. Rows that read
// go on to what the game derives from them at once: the common constants, the comma lists and the numbers' texts.

#include <functional>
#include <map>

#include "Harness.h"
#include "tables/CommonData.h"
#include "tables/NumberText.h"
#include "tables/TableReader.h"
#include "tables/TableRows.h"

namespace {

template <class Row>
std::function<void(std::string_view)> Reads(void (Row::*finish)() = nullptr) {
    return [finish](std::string_view json) { GetTableData<Row>(json, finish); };
}

void ShowStages(std::string_view json) {
    for (const TableData_Stage& row : GetTableData<TableData_Stage>(json, &TableData_Stage::SetMobList)) {
        AmountText(row.Gold.Number());
        AmountText(row.hp);
        NumberText(row.atk);
    }
}

void ShowAbilities(std::string_view json) {
    for (const TableData_Ability& row : GetTableData<TableData_Ability>(json)) {
        TenthsText(row.min);
        TenthsText(row.max);
    }
}

// The levels that a soul or skill of each grade reaches with some numbers of copies, as its menu shows them.
void DeriveCommon(std::string_view json) {
    const CommonData common = CommonData::FromRows(GetTableData<TableData_Common>(json));
    for (int grade = 1; grade <= std::ssize(common.list_skill_up_need_base); ++grade) {
        for (const int copies : {0, 1, 1000, std::numeric_limits<int>::max()}) common.SkillLevelFor(copies, grade);
        common.NeedSkillUpCount(common.max_lv_skill, grade);
    }
    for (int grade = 1; grade <= std::ssize(common.list_soul_up_need_base); ++grade) {
        for (const int copies : {0, 1, 1000, std::numeric_limits<int>::max()}) common.SoulLevelFor(copies, grade);
        common.NeedSoulUpCount(common.max_lv_soul, grade);
    }
}

const std::map<std::string_view, std::function<void(std::string_view)>>& Readers() {
    static const std::map<std::string_view, std::function<void(std::string_view)>> readers{
        {"TD_Stage", ShowStages},
        {"TD_DunBoss", Reads<TableData_DunBoss>()},
        {"TD_DunGold", Reads<TableData_DunGold>(&TableData_DunGold::SetMobList)},
        {"TD_Mob", Reads<TableData_Mob>()},
        {"TD_Upgrade", Reads<TableData_Upgrade>()},
        {"TD_Ability", ShowAbilities},
        {"TD_Orb", Reads<TableData_Orb>()},
        {"TD_Staff", Reads<TableData_Staff>()},
        {"TD_Artifact_Eff", Reads<TableData_Artifact_Eff>()},
        {"TD_Skill", Reads<TableData_Skill>(&TableData_Skill::SetUnlockList)},
        {"TD_Quest", Reads<TableData_Quest>()},
        {"TD_Mission", Reads<TableData_Mission>()},
        {"TD_Book", Reads<TableData_Book>(&TableData_Book::SetIdList)},
        {"TD_Robe", Reads<TableData_Robe>(&TableData_Robe::SetList)},
        {"TD_Shop", Reads<TableData_Shop>()},
        {"TD_Common", DeriveCommon},
    };
    return readers;
}

}  // namespace

FUZZ_TARGET(ReadTable) {
    const auto [name, json] = fuzzing::SplitFirstLine(input);
    const auto reader = Readers().find(name);
    if (reader == Readers().end()) return;
    try {
        reader->second(json);
    } catch (const TableError&) {
    }
}

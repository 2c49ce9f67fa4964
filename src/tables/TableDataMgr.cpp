/*
 * Fills the table manager and answers lookups on it. Each asset is read, deciphered, parsed into
 * typed rows and stored in its vector; the common rows are then condensed into one constants
 * object. An index is built only after the vector it points into is filled, so lookups by id find
 * nothing until loading has run. The finders give null for an unknown key, whereas StageRow clamps
 * and the level getters fall back to 1.
 */
#include "tables/TableDataMgr.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Files.h"
#include "engine/data/Cipher.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppDefines.h"
#include "shell/localization/Localize.h"
#include "tables/BuildSettings.h"
#include "tables/TableReader.h"

namespace {

namespace path = AppDefines::constTablePath;

// The messages leave out the asset's name because Load puts it in front.
std::string DecipherAsset(const char* asset) {
    const std::optional<std::string> text = ReadAsset(asset);
    if (!text) throw TableError("the asset is missing");
    std::optional<std::string> json = cipher::Decrypt(*text, BuildSettings::Get().table_key);
    if (!json) throw TableError("the asset does not decipher with this build's table key");
    return std::move(*json);
}

// The vector is assigned only once the whole table has parsed, so a bad row throws and leaves the
// earlier contents in place.
template <class Row>
void Load(const char* asset, std::vector<Row>& rows, void (Row::*finish)() = nullptr) {
    rows = ReadAt(asset, [&] { return GetTableData<Row>(DecipherAsset(asset), finish); });
}

// Scans from the top for grade and type together, so the first of two equal pairs wins.
template <class Row>
const Row* FindEffect(const std::vector<Row>& rows, int grade, std::string_view type) {
    const auto found =
        std::ranges::find_if(rows, [&](const Row& row) { return row.grade == grade && row.eff_type == type; });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void TableDataMgr::LoadTableData() {
    SetStageListTableData();
    SetHeavyListTableData();
    SetListTableData();
    // Reached only when no load threw.
    LoadComplete = true;
}

void TableDataMgr::SetStageListTableData() {
    Load(path::TD_Stage, stages_, &TableData_Stage::SetMobList);
}

void TableDataMgr::SetHeavyListTableData() {
    Load(path::TD_Quest, quests_);
    Load(path::TD_Mission, missions_);
    // Must follow the load: the index keeps pointers to rows and views of their id strings, and
    // refilling the vector would leave both dangling.
    missionsById_.Index(missions_, &TableData_Mission::_id);
}

void TableDataMgr::SetListTableData() {
    Load(path::TD_DunBoss, bossLevels_);
    Load(path::TD_DunGold, goldLevels_, &TableData_DunGold::SetMobList);
    Load(path::TD_Mob, mobs_);
    Load(path::TD_Skill, skills_, &TableData_Skill::SetUnlockList);
    Load(path::TD_Upgrade, upgrades_);
    Load(path::TD_Ability, abilities_);
    Load(path::TD_Artifact_Eff, artifactEffects_);
    Load(path::TD_Orb, orbEffects_);
    Load(path::TD_Staff, staffs_);
    Load(path::TD_Robe, robeEffects_, &TableData_Robe::SetList);
    Load(path::TD_Book, bookSets_, &TableData_Book::SetIdList);
    Load(path::TD_Shop, products_);
    Load(path::TD_Common, TD_Common);
    // Reads TD_Common, so it has to come after the load above.
    SetCommonData();
    mobsById_.Index(mobs_, &TableData_Mob::_id);
    skillsById_.Index(skills_, &TableData_Skill::_id);
    upgradesById_.Index(upgrades_, &TableData_Upgrade::_id);
    abilitiesById_.Index(abilities_, &TableData_Ability::_id);
    staffsById_.Index(staffs_, &TableData_Staff::id);
    robesByEffect_.Index(robeEffects_, &TableData_Robe::eff_type);
}

void TableDataMgr::SetCommonData() {
    common_ = ReadAt(path::TD_Common, [this] { return CommonData::FromRows(TD_Common); });
}

const TableData_Upgrade* TableDataMgr::FindUpgrade(std::string_view id) const {
    return upgradesById_.Find(id);
}

const TableData_Ability* TableDataMgr::FindAbility(std::string_view id) const {
    return abilitiesById_.Find(id);
}

const TableData_Staff* TableDataMgr::FindStaff(std::string_view id) const {
    return staffsById_.Find(id);
}

const TableData_Mob* TableDataMgr::FindMob(std::string_view id) const {
    return mobsById_.Find(id);
}

const TableData_Skill* TableDataMgr::FindSkill(std::string_view id) const {
    return skillsById_.Find(id);
}

const TableData_Mission* TableDataMgr::FindMission(std::string_view id) const {
    return missionsById_.Find(id);
}

const TableData_Robe* TableDataMgr::FindRobe(std::string_view effType) const {
    return robesByEffect_.Find(effType);
}

const TableData_Artifact_Eff* TableDataMgr::FindArtifactEff(int grade, std::string_view effType) const {
    return FindEffect(artifactEffects_, grade, effType);
}

const TableData_Orb* TableDataMgr::FindOrb(int grade, std::string_view effType) const {
    return FindEffect(orbEffects_, grade, effType);
}

const TableData_Stage& TableDataMgr::StageRow(int stage) const {
    // With a last stage of 2000, stage 2500 gives row 2000 and -1 gives row 0. An empty table
    // makes at() throw, as there is no row to fall back on.
    return stages_.at(std::max(0, std::min(stage, LastStage())));
}

int TableDataMgr::GetNowAbleLv_Skill(int idx) const {
    // An index outside the owned list throws; an owned id without a table row gives level 1.
    const auto& owned = Player().List_Skill.at(idx);
    const TableData_Skill* row = FindSkill(owned.id);
    return row ? common_.SkillLevelFor(owned.have_acc.Number(), row->grade) : 1;
}

int TableDataMgr::GetNowAbleLv_Soul(int idx) const {
    const auto& owned = Player().List_Mob.at(idx);
    const TableData_Mob* row = FindMob(owned.id);
    // A grade above kTopSoulGrade also gives level 1 and never reaches the per-grade lists.
    return row && row->grade <= kTopSoulGrade ? common_.SoulLevelFor(owned.have_acc.Number(), row->grade) : 1;
}

std::string TableDataMgr::GetStageName(int stage) const {
    const int loopLength = common_.Cnt_Loop_Stage;
    if (stage <= loopLength) return std::to_string(stage);

    // Counting from stage minus one keeps a loop's last stage inside it: with loops of 200, stage
    // 400 is loop 1, number 200, and 401 is loop 2, number 1. Loop 0 has already returned as a
    // bare number, so the first name is not used here; loops past the list get the fixed word.
    const size_t loop = (stage - 1) / loopLength;
    const std::vector<std::string>& names = common_.list_stage_diff_name;
    return FillText("{0} {1}", Localize(loop < names.size() ? names[loop] : "미지"), (stage - 1) % loopLength + 1);
}

std::string TableDataMgr::Get3NumDisplayString(int64_t gold, bool upper) {
    std::string text = AmountText(gold);
    // Amounts up to 999 end in a digit, which toupper leaves alone.
    if (upper) text.back() = static_cast<char>(std::toupper(text.back()));
    return text;
}

std::string UnlockText(int stage) {
    // The stage goes in by name, so with loops of 200 stage 1010 reads as the name of loop 5
    // followed by 10.
    return Localize(Common().unlock_text, Tables().GetStageName(stage));
}

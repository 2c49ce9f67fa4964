// What is left to chance: summons, soul drops, abilities, artifacts and orbs.

#include <fmt/format.h>

#include "playerdata/AppDataMgr.h"
#include "playerdata/AppUtil.h"
#include "playerdata/Rolls.h"
#include "tables/TableDataMgr.h"

namespace {

using RatesByLevel = std::vector<std::vector<float>>;

constexpr int kOrbEffects = 2;
constexpr int kRobeLevelOfGemDrops = 4;

// Levels and grades count from 1; one beyond the list gives the nearest entry.
template <class T>
const T& EntryFor(const std::vector<T>& list, int level) {
    return list.at(std::max(std::min<int>(level, list.size()), 1) - 1);
}

size_t RandomIndex(size_t count) {
    return RandomInt(0, static_cast<int>(count));
}

template <class Row>
std::vector<const Row*> RowsOfGrade(const std::vector<Row>& table, int grade) {
    std::vector<const Row*> rows;
    rows.reserve(table.size());
    for (const Row& row : table) {
        if (row.grade == grade) rows.push_back(&row);
    }
    return rows;
}

// The tables are checked, when they are packed, to have a row of every grade that can be rolled.
template <class Row>
const Row& RandomRow(const std::vector<Row>& table, int grade) {
    const auto rows = RowsOfGrade(table, grade);
    return *rows.at(RandomIndex(rows.size()));
}

int RollRarestFirst(const RatesByLevel& rates, int level) {
    return rolls::RarestFirst(EntryFor(rates, level), RandomFloat(0, rolls::kRarestFirstSpan));
}

int RollCommonestFirst(std::span<const float> rates) {
    return rolls::CommonestFirst(rates, RandomFloat(0, rolls::kCommonestFirstSpan));
}

template <class Row>
std::string Summon(const std::vector<Row>& table, int level, int setGrade) {
    return RandomRow(table, setGrade > 0 ? setGrade : RollRarestFirst(Common().list_gacha_rate, level))._id;
}

// No row serves twice. The first effects are of the types of `inherited`, with new values.
template <class Row>
std::vector<AbilityInfo> DrawEffects(const std::vector<Row>& table, int grade, size_t count,
                                     const std::vector<AbilityInfo>& inherited = {}) {
    auto rows = RowsOfGrade(table, grade);
    std::vector<AbilityInfo> effects;
    for (size_t i = 0; i < count && !rows.empty(); ++i) {
        auto row = i < inherited.size() ? std::ranges::find(rows, inherited[i].id, &Row::eff_type) : rows.end();
        if (row == rows.end()) row = rows.begin() + RandomIndex(rows.size());
        effects.push_back({(*row)->eff_type, AppDefines::Crypt_Float(RandomFloat((*row)->eff_min, (*row)->eff_max))});
        rows.erase(row);
    }
    return effects;
}

std::string FreeArtifactId(const std::vector<ArtifactInfo>& owned) {
    const auto& kinds = Common().list_kind_artifact_name;
    // A hoard that has used up every id gets further numbers, so that the draw always ends.
    const int numbers = std::max<int>(Common().artifact_kind_each_cnt, owned.size() / kinds.size() + 1);
    for (;;) {
        const std::string& kind = kinds[RandomIndex(kinds.size())];
        std::string id = fmt::format("{}{:03}", kind, RandomInt(1, numbers + 1));
        if (!FindById(owned, id)) return id;
    }
}

ArtifactInfo NewArtifact(const std::vector<ArtifactInfo>& owned, int grade,
                         const std::vector<AbilityInfo>& inherited = {}) {
    const int effects = EntryFor(Common().list_count_eff_artifact, grade);
    return {FreeArtifactId(owned), grade, DrawEffects(Tables().TD_ArtifactEff(), grade, effects, inherited)};
}

void AddSorted(std::vector<ArtifactInfo>& owned, const ArtifactInfo& artifact) {
    owned.push_back(artifact);
    std::ranges::stable_sort(owned, {}, [](const ArtifactInfo& each) { return each.list_effect.size(); });
}

}  // namespace

std::string AppDataMgr::GetNowGachaSoul(int gachaLv, int setGrade) const {
    return Summon(Tables().TD_Mob(), gachaLv, setGrade);
}

std::string AppDataMgr::GetNowGachaSkill(int gachaLv, int setGrade) const {
    return Summon(Tables().TD_Skill(), gachaLv, setGrade);
}

std::string AppDataMgr::GetNowStageDropSoul(int stageGrade) const {
    const auto& rates = EntryFor(Common().list_stage_rate_soul_drop_mob, stageGrade);
    const int grade = rolls::Drop(rates, RandomFloat(0, rolls::kDropSpan));
    if (grade == 0) return "";

    const std::string& id = RandomRow(Tables().TD_Mob(), grade)._id;
    const HaveItemInfo* owned = FindById(playerData.List_Mob, id);
    if (!owned || owned->have_acc.Number() < EntryFor(Common().list_soul_have_max, grade)) return id;
    return playerData.RobeEnchant.Number() >= kRobeLevelOfGemDrops ? "gem" : "";
}

void AppDataMgr::SetNowGachaAbility(int group, int slot, std::string_view where) {
    const auto& row = RandomRow(Tables().TD_Ability(), RollCommonestFirst(Common().list_ability_rate));
    ChangePlayerGetAblilty(group, slot, RandomFloat(row.min, row.max), row._id, where);
}

std::string AppDataMgr::GetPlayerGachaArtifactNew(float addRate, std::string_view) {
    const auto rates = rolls::ArtifactRates(addRate, Common().list_artifact_boss_gacha_Add_max,
                                            Common().list_gacha_artifact_boss_grade4_rate);
    const ArtifactInfo artifact = NewArtifact(playerData.List_Artifact, RollCommonestFirst(rates));
    AddSorted(playerData.List_Artifact, artifact);
    SavePlayerData();
    return artifact.id;
}

void AppDataMgr::BreakArtifact(std::string id, int ap) {
    auto& owned = playerData.List_Artifact;
    const auto old = std::ranges::find(owned, id, &ArtifactInfo::id);
    if (old == owned.end()) return;
    owned.erase(old);
    std::ranges::replace(playerData.List_Slot_Artifact, id, std::string());
    ChangePlayerAP(ap, false, "artifact_break");
}

std::string AppDataMgr::ChangeArtifact(std::string id, int selGrade, int ap) {
    ArtifactInfo* artifact = FindById(playerData.List_Artifact, id);
    if (!artifact) return "";
    *artifact = NewArtifact(playerData.List_Artifact, selGrade);
    std::ranges::replace(playerData.List_Slot_Artifact, id, artifact->id);
    ChangePlayerAP(ap, true, "artifact_change");
    return artifact->id;
}

std::string AppDataMgr::GradeUpArtifact(std::string id, int selGrade, int ap) {
    auto& owned = playerData.List_Artifact;
    const auto old = std::ranges::find(owned, id, &ArtifactInfo::id);
    if (old == owned.end()) return "";
    const ArtifactInfo artifact = NewArtifact(owned, selGrade + 1, old->list_effect);
    owned.erase(old);
    AddSorted(owned, artifact);
    std::ranges::replace(playerData.List_Slot_Artifact, id, artifact.id);
    ChangePlayerAP(ap, true, "artifact_grade_up");
    return artifact.id;
}

bool AppDataMgr::SetPlayerGachaOrb(int slot, int gachaLv, std::string_view) {
    const int grade = RollRarestFirst(Common().list_orb_rate, gachaLv);
    playerData.OrbSlot(slot) = {AppUtil::TimeStamp(UtcNow()), grade,
                                DrawEffects(Tables().TD_Orb(), grade, kOrbEffects)};
    playerData.Acc_GachaOrb.Add(1);
    SavePlayerData();
    return true;
}

/*
 * Builds a starting player and brings a loaded one into line with the design tables, changing it
 * in place and saving nothing. MigratePlayer reads gaps in the document as signs of its age, such
 * as a missing "lab_hp" or an empty second skill group, so it has to run before RepairPlayer,
 * which would fill such gaps.
 */
#include "playerdata/PlayerSetup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Int;
using Slots = std::vector<std::string>;

constexpr size_t kArtifactSlots = 4;
constexpr int kAbilitySets = 3;
constexpr int kLowestArtifactGrade = 3;
constexpr int kNewcomerRankGroup = 11;
constexpr char kFirstSkill[] = "heal";
constexpr char kFirstStaff[] = "w001";

void NameAfterInstall(PlayerData& player, const std::string& installId) {
    player.uid = installId;
    // The last five characters of the id: "abcdefgh" gives "Tovrin_defgh". The min keeps the
    // subtraction from wrapping around when the id is shorter, so "abc" is used whole.
    player.nickname = "Tovrin_" + installId.substr(installId.size() - std::min<size_t>(installId.size(), 5));
}

void EquipFirstStaff(PlayerData& player) {
    if (!FindById(player.List_Staff, kFirstStaff)) player.List_Staff.push_back({kFirstStaff, Crypt_Int(1)});
    player.EquipStaff = kFirstStaff;
}

// Answers whether the record was missing.
bool AddUpgrade(PlayerData& player, const std::string& id, int level = 0) {
    if (FindById(player.List_Upgrade, id)) return false;
    player.List_Upgrade.push_back({id, Crypt_Int(level)});
    return true;
}

void AddMissingUpgrades(PlayerData& player) {
    // A row with unlock_lv 0 starts at level 1, one with unlock_lv 1 or more at 0. Records that
    // exist keep their level.
    for (const auto& row : Tables().TD_Upgrade()) AddUpgrade(player, row._id, row.unlock_lv < 1 ? 1 : 0);
}

// Resizing pads a short list with "" and cuts a long one; the slots that remain keep what they
// hold.
void SizeSlotLists(PlayerData& player) {
    player.List_Slot_Skill.resize(kSkillSlots);
    player.List_Slot_Skill2.resize(kSkillSlots);
    player.List_Slot_Soul.resize(kSoulSlots);
    player.List_Slot_Artifact.resize(kArtifactSlots);
}

// Pass rows with both rewards taken are kept as bare ids. Answers whether any row went.
bool RetireFinishedPassRows(PlayerData& player) {
    auto& rows = player.Mission_Pass;
    auto& cleared = player.List_ClearMissionPass;
    const size_t countBefore = rows.size();
    // Runs backwards because erasing a row shifts only the rows behind it, which were already
    // visited. A row whose id is already listed goes too, whatever its reward flags say.
    for (size_t i = countBefore; i-- > 0;) {
        const bool listed = std::ranges::find(cleared, rows[i].id) != cleared.end();
        const bool finished = rows[i].getReward && rows[i].getRewardPre;
        if (finished && !listed) cleared.push_back(rows[i].id);
        if (finished || listed) rows.erase(rows.begin() + i);
    }
    return rows.size() != countBefore;
}

void EmptyLockedSlots(Slots& slots, const std::vector<int>& unlockStages, int bestStage) {
    // The best stage must be past the unlock stage: a slot with 100 is emptied at stage 100 and
    // kept from 101. Slots without an entry in the table's list are left alone.
    for (size_t i = 0; i < std::min(slots.size(), unlockStages.size()); ++i) {
        if (unlockStages[i] >= bestStage) slots[i].clear();
    }
}

// An early version let bosses be summoned: a list longer than the souls of the game holds some.
void RemoveBossSouls(PlayerData& player) {
    if (std::ssize(player.List_Mob) <= CountSouls(Tables().TD_Mob())) return;
    std::erase_if(player.List_Mob, [](const HaveItemInfo& soul) {
        const auto* row = Tables().FindMob(soul.id);
        // A soul the table doesn't know has no grade to judge by, so it stays.
        return row && row->grade > kTopSoulGrade;
    });
}

template <class Usable>
void EmptyUnusableSlots(Slots& slots, Usable usable) {
    for (std::string& id : slots) {
        if (!usable(id)) id.clear();
    }
}

void RepairSlots(PlayerData& player) {
    SizeSlotLists(player);
    const auto usableSkill = [&](const auto& id) { return Tables().FindSkill(id) && FindById(player.List_Skill, id); };
    EmptyUnusableSlots(player.List_Slot_Skill, usableSkill);
    EmptyUnusableSlots(player.List_Slot_Skill2, usableSkill);
    EmptyUnusableSlots(player.List_Slot_Soul, [&](const auto& id) {
        const auto* row = Tables().FindMob(id);
        return row && row->grade <= kTopSoulGrade && FindById(player.List_Mob, id);
    });
    EmptyUnusableSlots(player.List_Slot_Artifact, [&](const auto& id) { return FindById(player.List_Artifact, id); });
    // EquipFirstStaff adds a staff record only when there is none, so falling back to it never
    // resets the level of a first staff already owned.
    if (!Tables().FindStaff(player.EquipStaff) || !FindById(player.List_Staff, player.EquipStaff)) {
        EquipFirstStaff(player);
    }
}

void RepairAbilitySet(std::vector<AbilityInfo>& set) {
    if (set.empty()) return;  // Still locked.
    set.resize(kAbilitySlots);
    for (int slot = 0; slot < kAbilitySlots; ++slot) {
        // Entries that the resize added have an empty id and are replaced like unknown ones. A
        // known ability keeps its value and its lock.
        if (!Tables().FindAbility(set[slot].id)) set[slot] = StartingAbility(slot);
    }
}

// std::clamp needs lowest <= highest, so a limit taken from a table must not be below the floor
// passed with it.
void Clamp(Crypt_Int& holder, int lowest, int highest = std::numeric_limits<int>::max()) {
    holder.Number(std::clamp(holder.Number(), lowest, highest));
}

void RepairChoice(int& choice, int count) {
    // Falls back to the first choice, not the nearest: with a count of 3, both 3 and -1 become 0.
    if (choice < 0 || choice >= count) choice = 0;
}

void RepairNumbers(PlayerData& player) {
    Clamp(player.Max_Stage, 1);
    Clamp(player.Now_Stage, 1, Tables().LastStage());
    Clamp(player.Max_DunBoss, 1);
    Clamp(player.Max_DunGold, 1);
    Clamp(player.RobeEnchant, 0, static_cast<int>(Tables().TD_Robe().size()));
    for (HaveItemInfo& skill : player.List_Skill) Clamp(skill.lv, 1);
    for (HaveItemInfo& soul : player.List_Mob) Clamp(soul.lv, 1);
    for (ArtifactInfo& artifact : player.List_Artifact) {
        // The floor matches rolls::ArtifactRates, which gives grades 1 and 2 no chance.
        artifact.grade = std::clamp(artifact.grade, kLowestArtifactGrade, kTopSoulGrade);
    }
    for (ArtifactInfo* orb : {&player.Orb, &player.Orb2, &player.Orb3}) {
        // An empty id means no orb, so its grade is left as it is.
        if (!orb->id.empty()) orb->grade = std::clamp(orb->grade, 1, kTopSoulGrade);
    }
    RepairChoice(player.SelectSkillGroup, 2);
    RepairChoice(player.SelectAbility, kAbilitySets);
    RepairChoice(player.SelectOrb, 3);
}

}  // namespace

PlayerData NewPlayer(const std::string& installId) {
    PlayerData player;
    NameAfterInstall(player, installId);
    AddMissingUpgrades(player);
    SizeSlotLists(player);
    EquipFirstStaff(player);
    player.List_Skill.push_back({kFirstSkill, Crypt_Int(1), Crypt_Int(1)});
    // Needs SizeSlotLists to have run: before it the list is empty and has no element 0.
    player.List_Slot_Skill[0] = kFirstSkill;
    player.AutoSkill = true;
    player.MainQuest.id = "1";
    player.Now_Stage = player.Max_Stage = player.Max_DunBoss = player.Max_DunGold = Crypt_Int(1);
    player.RegDate = UtcNow().Text();
    player.RankGroup = kNewcomerRankGroup;
    return player;
}

bool MigratePlayer(PlayerData& player, const std::string& installId) {
    if (player.uid.empty()) NameAfterInstall(player, installId);
    // These start at level 0. AddMissingUpgrades later finds the records present and leaves them
    // there, even where it would have started the row at 1.
    for (const char* id : {"int", "mp_shield", "mp_change", "lab_stone", "lab_cure"}) AddUpgrade(player, id);
    // The version that brought "lab_hp" also lowered the highest levels.
    if (AddUpgrade(player, "lab_hp")) CapUpgradeLevels(player);

    const int bestStage = player.Max_Stage.Number();
    EmptyLockedSlots(player.List_Slot_Artifact, Common().list_unlock_artifact_slot, bestStage);
    EmptyLockedSlots(player.List_Slot_Skill, Common().list_unlock_skill_slot, bestStage);
    EmptyLockedSlots(player.List_Slot_Soul, Common().list_unlock_soul_slot, bestStage);
    RemoveBossSouls(player);

    if (player.List_Staff.empty()) EquipFirstStaff(player);
    // The last pause, when there is one, is the earlier moment, so a returning player isn't dated
    // as registered now.
    if (player.RegDate.empty()) player.RegDate = player.LastPause.empty() ? UtcNow().Text() : player.LastPause;
    if (bestStage < kVeteranStage) player.RankGroup = kNewcomerRankGroup;

    // Read before the resize below, which would hide the answer.
    const bool lacksSecondSkillGroup = player.List_Slot_Skill2.empty();
    if (lacksSecondSkillGroup) {
        player.List_Slot_Skill2.resize(kSkillSlots);
        player.SelectSkillGroup = 0;
    }
    // The call must stay on the left: || skips its right side once the left is true, and finished
    // rows would then stay whenever the second skill group was missing.
    return RetireFinishedPassRows(player) || lacksSecondSkillGroup;
}

void RepairPlayer(PlayerData& player) {
    AddMissingUpgrades(player);
    RepairSlots(player);
    for (int group = 0; group < kAbilitySets; ++group) RepairAbilitySet(player.AbilitySet(group));
    RepairNumbers(player);
}

void CapUpgradeLevels(PlayerData& player) {
    for (UpStatInfo& upgrade : player.List_Upgrade) {
        // An upgrade that has no table row has no known maximum and keeps its level.
        if (const auto* row = Tables().FindUpgrade(upgrade.id)) Clamp(upgrade.lv, 0, row->max_lv);
    }
}

AbilityInfo StartingAbility(int slot) {
    // Slots count from 0 and ids from 1: slot 0 gives "ab_001", slot 3 "ab_004". Without a table
    // row the value is 0.
    const std::string id = fmt::format("ab_{:03}", slot + 1);
    const auto* row = Tables().FindAbility(id);
    return {id, AppDefines::Crypt_Float(row ? row->min : 0)};
}

// Makes a player that fits the design tables: a new one, or one read from a document that an older version wrote or
// that something has damaged.
#pragma once

#include <string>

#include "playerdata/AppDefines.h"

inline constexpr int kAbilitySlots = 4;
// A skill group holds five skills, and the mage takes five souls along.
inline constexpr int kSkillSlots = 5;
inline constexpr int kSoulSlots = 5;
// Players below this stage are ranked among the newcomers.
inline constexpr int kVeteranStage = 800;

PlayerData NewPlayer(const std::string& installId);

// Adds what older versions did not save. Answers whether the result should be written at once.
bool MigratePlayer(PlayerData& player, const std::string& installId);

// Restores what the game relies on: full slot lists that name only what is owned and known, a record for every upgrade,
// numbers within their tables. Owned things that the tables lack are kept, and count for nothing.
void RepairPlayer(PlayerData& player);

void CapUpgradeLevels(PlayerData& player);

// What a slot holds when its ability set unlocks.
AbilityInfo StartingAbility(int slot);

// What the tower's floors and its notices compute from the player and the tables alone: which floors and orb slots
// are open, which of them call for the player, the orb crafting level, and a staff's standing within its level.
#pragma once

#include <cstdint>

#include "tables/TableRows.h"

namespace tower {

inline constexpr int64_t OrbRollPay = 100;  // stones a roll
inline constexpr int OrbSlots = 3;

// A floor or slot opens once the best stage is past its unlock stage.
bool IsLocked(int unlockStage);
bool OrbSlotOpen(int slot);

// The dots. That of the orbs counts the first two slots only; a slot's own dot counts itself.
bool OrbSlotCallsForRoll(int slot);
bool OrbsCallForRoll();
bool StaffsCallForFeed();
bool RobeCallsForEnchant();

struct CraftLevel {
    int level = 1;
    int count = 0, need = 0;  // rolls into the level; need 0 at the top
    bool atTop = false;
};
// From the rolls made, walking the rolls that each crafting level takes.
CraftLevel OrbCraftLevel(int rollsMade);

// A staff's level from the stones fed into it: leaving level n costs n times the staff's unit.
struct StaffStanding {
    int level = 1;
    int64_t progress = 0, need = 0;  // within the level; both 0 at the top
    bool atTop() const { return need == 0; }
    int64_t Missing() const { return need - progress; }
};
StaffStanding StaffStandingOf(int64_t stonesFed, int64_t upStone);
// The stones of one feed step for a level's need: 100, 1000, 10000 or 100000.
int64_t FeedStep(int64_t need);
// How the feed button names that step: "100", "1a", "10a" or "100a".
const char* FeedStepText(int64_t need);

}  // namespace tower

// What soul and skill summons share: the summon level, the prices, the gems that stand in for a copy, and the player's
// fields of each kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "playerdata/CryptValue.h"

enum class SummonKind { Soul, Skill };

// The summon total's place among the levels, each of which takes its own number of summons.
struct SummonLevel {
    int level = 1;
    int progress = 0;  // Summons made within the level.
    int need = 0;      // Summons that the level takes.
    float fill = 0;    // Of the gauge, from 0 to 1.
    bool max = false;  // Past the last level: the level is then the highest one that has odds.
};

// The odds of the summons have rows for this many levels, whatever the list of needs holds.
inline constexpr int kTopSummonLevel = 7;

SummonLevel SummonLevelOf(int total, const std::vector<int>& needs);
// What `cnt` summons cost in gems; thirty come at a discount.
int64_t SummonPrice(int cnt);
// The gems that draw `i` of `cnt` gives when it is "gem" rather than a copy.
int64_t GemsForDraw(int cnt, int i, bool firstWasGem);

std::string DrawSummon(SummonKind kind, int level, int setGrade);
AppDefines::Crypt_Int& SummonTotal(SummonKind kind);
AppDefines::Crypt_Int& AdSummonsToday(SummonKind kind);
std::string& AdSummonDate(SummonKind kind);

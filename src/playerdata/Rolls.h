// How a random number becomes a grade. Element i of a list of rates is the percent chance of grade i + 1. The number
// comes from the caller, between 0 and the roll's span with both ends included.
#pragma once

#include <array>
#include <span>

namespace rolls {

inline constexpr float kRarestFirstSpan = 10'000;
inline constexpr float kCommonestFirstSpan = 100;
inline constexpr float kDropSpan = 100'000;

// Summons and orbs. A number beyond all rates gives the lowest grade that has one.
int RarestFirst(std::span<const float> rates, float number);
// Abilities and artifacts; likewise.
int CommonestFirst(std::span<const float> rates, float number);
// Souls dropped in a stage: each rate is a threshold of its own, so it includes the rarer grades. 0 is no drop.
int Drop(std::span<const float> rates, float number);

// The chances of an artifact's grades, for the reward rate that a dungeon run earned. The bands of that rate decide
// how the common share is split between grades 3 and 4.
std::array<float, 6> ArtifactRates(float addRate, std::span<const float> bandWidths,
                                   std::span<const float> grade4ShareByBand);

}  // namespace rolls

// The three blessings and fast play. Each lasts `bless_time` from a stamp in the save, so it survives a restart.
#pragma once

#include <array>
#include <string>

enum class Blessing { Gold, Attack, Cure };

inline constexpr std::array AllBlessings{Blessing::Gold, Blessing::Attack, Blessing::Cure};

// When it was last bought, in the player data.
std::string& StampOf(Blessing blessing);
// Whether it is in force, in the battle manager.
bool& FlagOf(Blessing blessing);

bool IsBoostRunning(const std::string& stamp);
// "19:59", or the word for lasting when the player is free of ads.
std::string BoostTimeText(const std::string& stamp);
std::string MinutesText(double seconds);

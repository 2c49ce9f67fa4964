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

// A stamp in the future comes from a clock that was ahead when the ad paid. Such a boost lasts its time from now,
// not until the clock has caught up.
void BringStampsBackToNow();
bool IsBoostRunning(const std::string& stamp);
// A player free of ads past the blessings' unlock has every boost kept on by the frame's one-second refresh.
bool HasLastingBoosts();
// "19:59", or the word for lasting when the player is free of ads.
std::string BoostTimeText(const std::string& stamp);
std::string MinutesText(double seconds);

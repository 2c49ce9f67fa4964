// The battle's backgrounds, each drawn from content/backgrounds/<name>.json. A map that a table names must be one of
// these, since the battle has no other; the packer refuses the tables otherwise.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 9> BattleBackgrounds{
    "Forest", "SnakeMarsh", "SnowField", "Cave", "FireLake", "BloodPool", "DiningHall", "Vault", "SkyTower"};

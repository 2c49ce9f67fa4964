// The fighters' templates, made from the packed characters and attacks (docs/battle.md).
#pragma once

class Engine;

// The order of drawing in the world. Fighters are on layer 0 and effects above them.
namespace WorldLayer {
inline constexpr int Shadow = -10, Portal = -5, Aura = -1, Soul = 5;
}

// Registers "prefab/chr/<id>" for every character.
void RegisterFighters(Engine& engine);

// The world half of the game scene: the camera with the battle manager on it, the scenery, the mage, the soul
// companions, the portal and the pools.
#pragma once

class Engine;
class InGameMgr;
class Object;

// Registers "prefab/bg/<name>" for every place.
void RegisterBackgrounds(Engine& engine);

InGameMgr& BuildBattleWorld(Object& root);

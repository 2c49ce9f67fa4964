/*
 * Registers the fighters, the backgrounds and the scene itself, whose builder makes the battle
 * world first because the frame stores pointers in it.
 */
#include "scenes/game/GameScene.h"

#include "engine/core/Engine.h"
#include "playerdata/AppDefines.h"
#include "scenes/game/BattleWorld.h"
#include "scenes/game/Fighters.h"
#include "scenes/game/Frame.h"

void RegisterGameScene(Engine& engine) {
    RegisterFighters(engine);
    RegisterBackgrounds(engine);
    engine.RegisterScene(AppDefines::constSceneName::Game,
                         [](Object& root) { BuildFrame(root, BuildBattleWorld(root)); });
}

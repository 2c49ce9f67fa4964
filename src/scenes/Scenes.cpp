/*
 * Both registrations come before LoadScene, which asks for the LogoScene by name.
 */
#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "scenes/game/GameScene.h"
#include "scenes/start/StartScenes.h"

void StartScenes(Engine& engine) {
    RegisterStartScenes(engine);
    RegisterGameScene(engine);
    engine.LoadScene("LogoScene");
}

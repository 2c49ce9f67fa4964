/*
 * Registers the three scenes before the game with the engine, pairing each scene's name with the
 * function that builds it.
 */
#include "scenes/start/StartScenes.h"

#include "engine/core/Engine.h"
#include "playerdata/AppDefines.h"
#include "scenes/start/StartLooks.h"

void RegisterStartScenes(Engine& engine) {
    namespace scene = AppDefines::constSceneName;
    engine.RegisterScene(scene::Logo, start::BuildLogoScene);
    engine.RegisterScene(scene::Loading, start::BuildLoadingScene);
    engine.RegisterScene(scene::Empty, start::BuildEmptyScene);
}

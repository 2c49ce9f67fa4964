#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "scenes/start/StartScenes.h"

void StartScenes(Engine& engine) {
    RegisterStartScenes(engine);
    engine.LoadScene("LogoScene");
}

#include "scenes/Scenes.h"

#include "engine/core/Engine.h"

void StartScenes(Engine& engine) {
    engine.RegisterScene("LogoScene", [](Object&) {});
    engine.LoadScene("LogoScene");
}

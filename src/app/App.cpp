#include "app/App.h"

#include <utility>

#include "engine/core/Files.h"
#include "scenes/Scenes.h"

App::App(const AppOptions& options) {
    std::filesystem::create_directories(options.dataDir);
    engine_ = std::make_unique<Engine>(
        EngineConfig{PackagedAssetDir(), options.dataDir, options.clock, options.seed, options.screen});
    StartScenes(*engine_);
}

App::~App() = default;

void App::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) engine_->SetPaused(paused);
}

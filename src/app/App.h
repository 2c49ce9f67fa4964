// One run of the game: the outside services, the engine and the scenes, put together. The window and the playtest
// driver are its two hosts. Nothing outlives an App, so a restart, or a test, simply builds another.
#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"

class FolderLock;
class PlatformServices;

class App {
public:
    explicit App(const AppOptions& options);
    ~App();

    void RunFrame(float realSeconds) { engine_->RunFrame(realSeconds); }
    // Minimising the window, or leaving the app on a phone, and coming back.
    void SetPaused(bool paused);
    // What closing the window does before the App is destroyed.
    void Close() { SetPaused(true); }

    Engine& GetEngine() { return *engine_; }

private:
    const AppOptions options_;
    std::unique_ptr<FolderLock> dataLock_;        // Taken first and let go last.
    std::unique_ptr<PlatformServices> platform_;  // Outlives the engine, whose objects use it to the last.
    std::unique_ptr<Engine> engine_;
    bool paused_ = false;
};

// The game in a window, on the computer's own clock.

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <random>
#include <utility>

#include "app/App.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Log.h"
#include "engine/draw/Graphics.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/Window.h"

namespace {

DateTime SystemTime() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMillis(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

// Seconds east of UTC, with daylight saving included: nine hours ahead gives 32400. A failed
// conversion counts as UTC.
int UtcOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

// Answers whether the game asked to be started again.
bool Play(AppOptions options, Window& window) {
    // The options are a copy, so each start draws a fresh seed and takes the window's present size
    // without changing what the next start is given.
    options.seed = std::random_device()();
    options.screen.pixels = window.GamePixels();
    App app(options);
    Engine& engine = app.GetEngine();
    engine.Get<Speakers>().OpenDevice();
    window.Show(engine);

    bool shownFirstFrame = false;
    while (engine.RequestedExit() == Engine::Exit::None) {
        const float seconds = window.WaitForFrame(engine.frameRate);
        window.HandleEvents(engine);
        // Leaves before another frame runs. No exit was requested, so the code after the loop
        // closes the App and answers false.
        if (window.WasClosed()) break;
        // Read on every pass, so a change of time zone or daylight saving takes effect during
        // play.
        engine.utcOffsetSeconds = UtcOffsetSeconds();
        app.SetPaused(window.IsMinimised());
        // A minimised game runs no frames, but the loop goes on handling events and so notices
        // when the window comes back.
        if (window.IsMinimised()) continue;
        app.RunFrame(seconds);
        engine.Get<Graphics>().DrawFrame();
        // The exchange gives false only on the first drawn frame, so what follows it runs once per
        // start.
        if (std::exchange(shownFirstFrame, true)) continue;
        // How long a player looks at an empty window: bench/window.sh reads this line.
        LogInfo("The first frame is up");
        window.SetIcon(engine, "portraits/mage");
    }
    if (engine.RequestedExit() == Engine::Exit::Restart) return true;
    app.Close();
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line = CommandLine::Parse(CommandLine::Program::Game, argc, argv);
    try {
        Window window("Tovrin", line.hasSize ? std::optional(line.options.screen.pixels) : std::nullopt);
        line.options.clock = SystemTime;
        // Made once and shared by every start, as the window is, so its state carries over a
        // restart.
        line.options.device = std::make_shared<SdlDevice>();
        while (Play(line.options, window)) {
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tovrin: {}\n", error.what());
        return 1;
    }
}

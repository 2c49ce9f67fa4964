// What an App is started with, and the command line that the game and the playtest driver share.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Screen.h"
#include "platform/local/Faults.h"
#include "platform/local/RecordingDevice.h"

struct AppOptions {
    std::filesystem::path dataDir;
    std::filesystem::path cloudDir;  // Empty: "cloud" in the data folder.
    DeviceKind platform = DeviceKind::Desktop;
    SystemLanguage language = SystemLanguage::English;
    Screen screen;
    std::function<DateTime()> clock;
    uint64_t seed = 1;
    double utcOffsetHours = 0;  // the player's time zone; the window takes the computer's own
    // Shared with the host, so that a lost network or a failing service stays so when the app restarts.
    std::shared_ptr<Device> device = std::make_shared<RecordingDevice>();
    std::shared_ptr<Faults> faults = std::make_shared<Faults>();

    std::filesystem::path CloudDir() const { return cloudDir.empty() ? dataDir / "cloud" : cloudDir; }
};

struct CommandLine {
    enum class Program { Game, Playtest };

    // Starts from the user's own data folder and language for the game, and from fixed values for the driver.
    // Prints the help or the complaint and ends the process when there is nothing to run.
    static CommandLine Parse(Program program, int argc, char** argv);

    AppOptions options;
    bool hasSize = false;
    std::optional<DateTime> startTime;
};

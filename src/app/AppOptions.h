// What an App is started with, and the command line that the game and the playtest driver share.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Screen.h"
#include "platform/Device.h"

struct AppOptions {
    std::filesystem::path dataDir;
    std::filesystem::path cloudDir;  // Empty: "cloud" in the data folder.
    DeviceKind platform = DeviceKind::Desktop;
    SystemLanguage language = SystemLanguage::English;
    Screen screen;
    std::function<DateTime()> clock;
    uint64_t seed = 1;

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

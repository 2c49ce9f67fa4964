/*
 * Builds the options that an App starts with from three layers: the defaults in AppOptions, then
 * for the game the user's environment, then the command line, which wins because it is parsed
 * last. Most options write straight into the CommandLine through references, while sizes, clocks
 * and named choices go through callbacks that check the text first. The playtest driver skips the
 * environment and gets extra options.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "platform/sdl/SdlDevice.h"

namespace {

// An unset variable reads as empty, so callers need not tell the two apart.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path UserDataDir() {
    if (const auto home = Environment("XDG_DATA_HOME"); !home.empty()) return std::filesystem::path(home) / "tovrin";
    return std::filesystem::path(Environment("HOME")) / ".local/share/tovrin";
}

SystemLanguage UserLanguage() {
    // This is the order in which POSIX ranks the variables for messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = Environment(variable);
        for (const LanguageInfo& info : Languages) {
            // Matching by prefix lets a locale such as ko_KR.UTF-8 match a code of ko.
            if (locale.starts_with(info.code)) return info.language;
        }
        // The first variable that is set decides, even when its language is unknown: the ones
        // after it are not asked, and the fallback is used.
        if (!locale.empty()) break;
    }
    return FallbackLanguage;
}

std::map<std::string, SystemLanguage> LanguageCodes() {
    std::map<std::string, SystemLanguage> codes;
    for (const LanguageInfo& info : Languages) codes.emplace(info.code, info.language);
    return codes;
}

template <class T>
void AddChoice(CLI::App& cli, const char* name, T& value, std::map<std::string, T> choices, const char* help) {
    // The callback runs during parsing, after this function has returned, so it keeps its own copy
    // of the choices. The value is held by reference and must still exist then. IsMember rejects
    // unknown words first, so at() finds its key.
    const auto choose = [&value, choices](const std::string& word) { value = choices.at(word); };
    cli.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(choices));
}

Vec2 ParseSize(const std::string& text) {
    int width = 0, height = 0;
    // Five characters a number keep the result well within an int. Both sides must lie between 100
    // and 8192, so 100x8192 passes and 99x1920 does not.
    const bool parsed = std::sscanf(text.c_str(), "%5dx%5d", &width, &height) == 2;
    if (!parsed || std::min(width, height) < 100 || std::max(width, height) > 8192) {
        throw CLI::ValidationError("--size", "expected something like 1080x1920");
    }
    return {width, height};
}

void AddPlaytestOptions(CLI::App& cli, CommandLine& line) {
    const auto setClock = [&line](const std::string& text) {
        line.startTime = DateTime::Parse(text);
        if (!line.startTime) throw CLI::ValidationError("--clock", "expected something like 2026-01-05T09:00:00Z");
    };
    // Looks up an option that Parse has already added, and throws if it is not there, so the
    // shared options must be added before these.
    cli.get_option("--data-dir")->required();
    cli.add_option_function<std::string>("--clock", setClock, "The time at the start, in UTC");
    cli.add_option("--seed", line.options.seed, "Seed of the game's chances");
    cli.add_option("--notch", line.options.screen.topInset, "Pixels at the top that lie outside the safe area");
    cli.add_option("--gesture-bar", line.options.screen.bottomInset,
                   "Pixels at the bottom that lie outside the safe area");
    cli.add_option("--utc-offset", line.options.utcOffsetHours, "Hours that the player's wall clock is ahead of UTC")
        ->check(CLI::Range(-12.0, 14.0));
}

}  // namespace

CommandLine CommandLine::Parse(Program program, int argc, char** argv) {
    CommandLine line;
    AppOptions& options = line.options;
    if (program == Program::Game) {
        options.dataDir = UserDataDir();
        options.language = UserLanguage();
        options.device = std::make_shared<SdlDevice>();
    }

    CLI::App cli("Tovrin, an idle RPG");
    cli.add_option("--data-dir", options.dataDir, "Where the save and the preferences live");
    cli.add_option("--cloud-dir", options.cloudDir, "Where the local cloud lives; installs can share one");
    AddChoice(cli, "--platform", options.platform,
              {{"desktop", DeviceKind::Desktop}, {"android", DeviceKind::Android}, {"ios", DeviceKind::Ios}},
              "The device that the game believes it is on");
    AddChoice(cli, "--language", options.language, LanguageCodes(), "The system language");
    const auto setSize = [&line](const std::string& text) {
        line.options.screen.pixels = ParseSize(text);
        // Lets the window tell a size that was asked for from the default one.
        line.hasSize = true;
    };
    cli.add_option_function<std::string>("--size", setSize, "Width and height in pixels, as 1080x1920");
    if (program == Program::Playtest) AddPlaytestOptions(cli, line);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too; exit prints the right text and returns
        // zero for help and another code for a mistake.
        std::exit(cli.exit(error));
    }
    return line;
}

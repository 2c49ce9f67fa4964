// Eight hours of play by the bot, drawn now and then as a player would see it. The memory that the process holds
// beside the atlas pages, and
// the objects, tasks and delayed calls of the engine, may grow by no more than 5 % from the end of the first hour to
// the end of the eighth: past that, a list, a pool or a log somewhere grows for ever. The glyph cache, the journals in
// the data folder and the save are shown but not held to it: the first two are bounded (by the atlas's spare rows, and
// by rolling over at 256 KB), and the save grows with what the player owns. One line an hour goes to standard error.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "engine/draw/Graphics.h"
#include "engine/ui/text/Font.h"
#include "playerdata/AppDataMgr.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"
#include "playtest/Shortcuts.h"
#include "support/TempDir.h"

namespace {

constexpr int kHours = 8;
constexpr double kMostGrowth = 0.05;
constexpr int kTurnsBetweenFrames = 15;  // Thirty seconds of play.

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pagesInAll = 0, resident = 0;
    statm >> pagesInAll >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double FolderKilobytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / 1024;
}

struct Sample {
    double residentMB, objects, components, tasks, calls, glyphs, textureMB, saveKB, folderKB;

    static Sample Take(Driver& game, const std::filesystem::path& folder) {
        Engine& engine = game.GetApp().GetEngine();
        const EngineCensus census = engine.TakeCensus();
        return {ResidentMegabytes(),
                static_cast<double>(census.objects),
                static_cast<double>(census.components),
                static_cast<double>(census.tasks),
                static_cast<double>(census.delayedCalls),
                static_cast<double>(engine.Get<Font>().GlyphCount()),
                static_cast<double>(engine.Get<Graphics>().TextureBytes()) / (1 << 20),
                static_cast<double>(Player().ToJson().size()) / 1024,
                FolderKilobytes(folder)};
    }

    void Print(int hour, int stage) const {
        fmt::print(stderr,
                   "hour {}  stage {:5}  rss {:6.1f} MB  objects {:6}  components {:6}  tasks {:4}  calls {:4}  "
                   "glyphs {:5}  textures {:5.1f} MB  save {:5.1f} KB  folder {:6.1f} KB\n",
                   hour, stage, residentMB, objects, components, tasks, calls, glyphs, textureMB, saveKB, folderKB);
    }
};

// Each figure's growth as a share of what it was; figures that were under `floor` count from `floor`, so that two
// tasks becoming three is not taken for a leak.
double Growth(double from, double to, double floor) {
    return (to - from) / std::max(from, floor);
}

void EightHoursOfPlayHoldWhatTheFirstHourHeld(benchmark::State& state) {
    for (auto _ : state) {
        SetPrintedLogLevel(LogLevel::Error);
        TempDir folder;
        Driver game({.dataDir = folder.Path()});
        EnterGame(game);
        std::vector<Sample> hourly;
        int turns = 0;
        BotStyle style;
        style.goOn = [&](const BotReport& report) {
            if (!game.IsRunning()) return false;
            if (++turns % kTurnsBetweenFrames == 0) game.GetApp().GetEngine().Get<Graphics>().DrawFrame();
            if (game.SecondsPlayed() >= 3600.0 * static_cast<double>(hourly.size() + 1)) {
                hourly.push_back(Sample::Take(game, folder.Path()));
                hourly.back().Print(static_cast<int>(hourly.size()), report.bestStage);
            }
            return true;
        };
        PlayBot(game, kHours * 60 + 1, style);
        if (hourly.size() < kHours) return state.SkipWithError("the game stopped before the eighth hour");

        // The atlas keeps its pages within a budget, so how much of it is loaded depends on where the bot stands:
        // the memory beside the pages is what must level off.
        const Sample& first = hourly.front();
        const Sample& last = hourly.back();
        double mostBesidePages = 0;
        for (const Sample& sample : hourly) {
            mostBesidePages = std::max(mostBesidePages, sample.residentMB - sample.textureMB);
        }
        const std::pair<const char*, double> growths[] = {
            {"rss_growth", Growth(first.residentMB - first.textureMB, mostBesidePages, 1)},
            {"objects_growth", Growth(first.objects, last.objects, 100)},
            {"components_growth", Growth(first.components, last.components, 100)},
            {"tasks_growth", Growth(first.tasks, last.tasks, 100)},
            {"calls_growth", Growth(first.calls, last.calls, 100)},
        };
        state.counters["glyphs_growth"] = Growth(first.glyphs, last.glyphs, 100);
        state.counters["folder_growth"] = Growth(first.folderKB, last.folderKB, 64);
        std::string failure;
        for (const auto& [name, growth] : growths) {
            state.counters[name] = growth;
            if (growth > kMostGrowth && failure.empty()) failure = fmt::format("{} is {:.1f} %", name, growth * 100);
        }
        if (!failure.empty()) state.SkipWithError(failure.c_str());
        state.counters["rss_mb"] = last.residentMB;
        SetPrintedLogLevel(LogLevel::Info);
    }
}
BENCHMARK(EightHoursOfPlayHoldWhatTheFirstHourHeld)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

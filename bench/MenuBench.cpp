// The first opening of a menu builds its rows and draws them in; no frame of it, drawing aside, may keep a phone from
// its next one. Each opening is a late-game player's, in the whole game, on an install of its own.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/ui/Pointer.h"
#include "playtest/Driver.h"
#include "playtest/Shortcuts.h"
#include "support/TempDir.h"

namespace {

constexpr double kFrameBudget = 0.016;
constexpr int kStage = 2400;
// Half a second, in which the rows that a menu builds later have come in.
constexpr int kFramesAfterOpening = 30;

template <class Work>
double Timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// From the press on the menu's button, which the release then clicks, until the menu has settled.
double SlowestFrameOfOpening(Driver& game, const std::string& button) {
    double slowest = Timed([&] { game.Press(button); });
    Pointer::Get().QueueRelease(Pointer::Get().Position());
    for (int frame = 0; frame < kFramesAfterOpening; ++frame) {
        slowest = std::max(slowest, Timed([&] { game.RunFrames(); }));
    }
    return slowest;
}

void SlowestFrameOfAFirstOpening(benchmark::State& state, const std::string& button) {
    double slowest = 0;
    for (auto _ : state) {
        TempDir folder;
        Driver game({.dataDir = folder.Path()});
        EnterGame(game, [](PlayerData& player) { MakeVeteran(player, kStage); });
        const std::vector<std::string> before = game.TappableControls();
        const double frame = SlowestFrameOfOpening(game, button);
        if (game.TappableControls() == before) return state.SkipWithError("The menu did not open");
        state.SetIterationTime(frame);
        slowest = std::max(slowest, frame);
    }
    state.counters["slowest_ms"] = slowest * 1000;
    if (slowest > kFrameBudget) state.SkipWithError("A frame of a menu's first opening took longer than 16 ms");
}

struct Menu {
    const char *name, *button;
};

constexpr Menu Menus[] = {{"abilities", "OnClickTab_Ability"}, {"artifacts", "OnClickTab_Artifact"},
                          {"skills", "OnClickMenuTab(1)"},     {"souls", "OnClickMenuTab(2)"},
                          {"dungeons", "OnClickMenuTab(3)"},   {"shop", "OnClickMenuTab(4)"},
                          {"missions", "BtnClick_Mission"},    {"book", "BtnClick_Book"},
                          {"towers", "BtnClick_Tower"}};

const bool registered = [] {
    for (const Menu& menu : Menus) {
        const std::string name = std::string("SlowestFrameOfTheFirstOpeningOf/") + menu.name;
        benchmark::RegisterBenchmark(name.c_str(), SlowestFrameOfAFirstOpening, std::string(menu.button))
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

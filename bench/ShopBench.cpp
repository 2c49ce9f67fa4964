// A summon of 30 pays and grants 30 copies in one flushed save, and then reveals a cell a frame; no frame of it,
// drawing aside, may keep a phone from its next one. The data folder's disk is part of the figure.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/ui/Button.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "support/TestShop.h"

namespace {

constexpr double kFrameBudget = 0.016;

double SlowestFrameOfSummon30(TestShop& test) {
    const auto timed = [](auto work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double slowest = timed([&test] { test.shop().BtnClick_SoulGacha30(); });
    // The result screen starts its reveal in the next frame; until then its close button is still the last reveal's.
    do {
        slowest = std::max(slowest, timed([&test] { test.game.RunFrames(); }));
    } while (!test.souls().Btn_Close->interactable);
    test.souls().BtnClick_Close();
    return slowest;
}

void SlowestFrameOfThirtySummonsForALateGamePlayer(benchmark::State& state) {
    TestShop test;
    test.install.OwnEverything();
    double slowest = 0;
    for (auto _ : state) {
        Player().Gem.Number(SummonPrice(30));
        const double frame = SlowestFrameOfSummon30(test);
        state.SetIterationTime(frame);
        slowest = std::max(slowest, frame);
    }
    state.counters["slowest_ms"] = slowest * 1000;
    if (slowest > kFrameBudget) state.SkipWithError("A frame of a 30-summon took longer than 16 ms");
}
BENCHMARK(SlowestFrameOfThirtySummonsForALateGamePlayer)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

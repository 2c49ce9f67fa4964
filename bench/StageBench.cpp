// A frame of a stage in the 3,000s may cost no more than twice a frame of stage 10, in logic and in drawing alike:
// numbers grow, and nothing else about a fight should. Both players are veterans of their stage, in the thick of its
// waves, at sixty frames a second; the drawing is the software device's.

#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/InGameMgr.h"
#include "engine/draw/Graphics.h"
#include "support/TestGame.h"

namespace {

constexpr double kMostRatio = 2;
constexpr int kFrames = 1200;  // Twenty seconds of play.
constexpr int kFramesBetweenDrawings = 4;

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct FrameCost {
    double logicMs = 0;
    double drawMs = 0;
    int mostDrawCalls = 0;
};

FrameCost CostOfAFrameAt(int stage) {
    TestGame game;
    game.EnterAt(stage);
    game.WaitUntil([] { return !Battle().chr_emList.empty(); }, 30);
    game.Wait(3);
    Graphics& graphics = game.GetApp().GetEngine().Get<Graphics>();
    graphics.DrawFrame();  // The pages are read on the first.
    FrameCost cost;
    int drawings = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        cost.logicMs += SecondsOf([&] { game.RunFrames(); });
        if (frame % kFramesBetweenDrawings != 0) continue;
        cost.drawMs += SecondsOf([&] { cost.mostDrawCalls = std::max(cost.mostDrawCalls, graphics.DrawFrame()); });
        ++drawings;
    }
    cost.logicMs = cost.logicMs * 1000 / kFrames;
    cost.drawMs = cost.drawMs * 1000 / drawings;
    return cost;
}

void AFrameInTheThreeThousandsCostsAtMostTwiceOneOfStageTen(benchmark::State& state) {
    for (auto _ : state) {
        const FrameCost early = CostOfAFrameAt(10);
        const FrameCost late = CostOfAFrameAt(3050);
        state.counters["logic_ms_10"] = early.logicMs;
        state.counters["logic_ms_3050"] = late.logicMs;
        state.counters["draw_ms_10"] = early.drawMs;
        state.counters["draw_ms_3050"] = late.drawMs;
        state.counters["draw_calls_10"] = early.mostDrawCalls;
        state.counters["draw_calls_3050"] = late.mostDrawCalls;
        state.counters["logic_ratio"] = late.logicMs / early.logicMs;
        state.counters["draw_ratio"] = late.drawMs / early.drawMs;
        if (late.logicMs > kMostRatio * early.logicMs) state.SkipWithError("the late stage's logic costs over twice");
        if (late.drawMs > kMostRatio * early.drawMs) state.SkipWithError("the late stage's drawing costs over twice");
    }
}
BENCHMARK(AFrameInTheThreeThousandsCostsAtMostTwiceOneOfStageTen)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

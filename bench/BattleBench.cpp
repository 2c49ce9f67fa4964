// A late-game fight at its busiest: every soul and skill slot filled, skills cast by themselves, fast play on, waves
// of monsters and the bosses after them. Undrawn, it must run at least 300 times faster than it is played, with the
// saves of every stage won, judged by the median of many stretches so that one stretch slowed down by a busy machine
// decides nothing; drawn, a frame of it must take no more than 40 draw calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "playerdata/AppDataMgr.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

namespace {

constexpr double kLeastSpeedUp = 300;
constexpr int kMostDrawCalls = 40;
constexpr double kPlayedSeconds = 60;
constexpr int kStretches = 31;

// In the thick of the fight, with fast play on.
void EnterTheLateGame(TestGame& game) {
    game.EnterAt(2400);
    Frame().GetRewardAD_FastForward();
    game.WaitUntil([] { return Battle().chr_emList.size() >= 3; }, 30);
}

void ALateGameFightRunsUndrawnAtThreeHundredTimesRealTime(benchmark::State& state) {
    TestGame game;
    EnterTheLateGame(game);
    const int bestBefore = Player().Max_Stage.Number();
    std::vector<double> speedUps;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Wait(kPlayedSeconds);
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(spent);
        speedUps.push_back(kPlayedSeconds / spent);
    }
    const auto middle = speedUps.begin() + std::ssize(speedUps) / 2;
    std::ranges::nth_element(speedUps, middle);
    const double medianSpeedUp = *middle;
    state.counters["times_real_time"] = medianSpeedUp;
    state.counters["slowest_times_real_time"] = std::ranges::min(speedUps);
    state.counters["stages_won"] = Player().Max_Stage.Number() - bestBefore;
    if (Player().Max_Stage.Number() == bestBefore) state.SkipWithError("no stage was won, so nothing was saved");
    if (medianSpeedUp < kLeastSpeedUp) state.SkipWithError("the fight ran slower than 300 times real time");
}
BENCHMARK(ALateGameFightRunsUndrawnAtThreeHundredTimesRealTime)
    ->UseManualTime()
    ->Iterations(kStretches)
    ->Unit(benchmark::kMillisecond);

// The time is the software device's; what matters is the count, at the frame that needs the most.
void ALateGameFightDrawsInFortyCallsOrFewer(benchmark::State& state) {
    TestGame game;
    EnterTheLateGame(game);
    TempDir pictures;
    int most = 0;
    for (auto _ : state) {
        game.Wait(0.37);
        most = std::max(most, game.Screenshot(pictures.Path() / "fight.png"));
    }
    state.counters["draw_calls"] = most;
    if (most > kMostDrawCalls) state.SkipWithError("a frame of the fight took more than 40 draw calls");
}
BENCHMARK(ALateGameFightDrawsInFortyCallsOrFewer)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

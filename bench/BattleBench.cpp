// A late-game fight at its busiest: every soul and skill slot filled, skills cast by themselves, fast play on, waves
// of monsters and the bosses after them. Undrawn, it must run at least 300 times faster than it is played, with the
// saves of every stage won; drawn, a frame of it must take no more than 40 draw calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "playerdata/AppDataMgr.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

namespace {

constexpr double kLeastSpeedUp = 300;
constexpr int kMostDrawCalls = 40;
constexpr double kPlayedSeconds = 60;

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
    double leastSpeedUp = std::numeric_limits<double>::max();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Wait(kPlayedSeconds);
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(spent);
        leastSpeedUp = std::min(leastSpeedUp, kPlayedSeconds / spent);
    }
    state.counters["times_real_time"] = leastSpeedUp;
    state.counters["stages_won"] = Player().Max_Stage.Number() - bestBefore;
    if (Player().Max_Stage.Number() == bestBefore) state.SkipWithError("no stage was won, so nothing was saved");
    if (leastSpeedUp < kLeastSpeedUp) state.SkipWithError("the fight ran slower than 300 times real time");
}
BENCHMARK(ALateGameFightRunsUndrawnAtThreeHundredTimesRealTime)->UseManualTime()->Unit(benchmark::kMillisecond);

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

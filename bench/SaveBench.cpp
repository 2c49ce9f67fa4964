// Every kill saves, and every shot asks for the attack, so both must stay cheap for a player who owns everything.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Files.h"
#include "playerdata/AppDefines.h"
#include "playerdata/AppUtil.h"
#include "support/TestPlayer.h"

namespace {

template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A grant's save and the bare file work of a flushed save on the same bytes (encrypt, write, stamp, flush, rename,
// the flushed copy's second name, the folder's flush) take turns, so that both meet the same machine. Both keep the
// second name: a floor without it would also free the file that the save before it wrote, a cost that the save then
// pays twice.
void SaveLateGamePlayer(benchmark::State& state) {
    namespace files = AppDefines::constTablePath;
    TestPlayer install;
    install.OwnEverything();
    const std::string json = Player().ToJson();

    double bare = 0;
    double whole = 0;
    for (auto _ : state) {
        bare += SecondsOf(
            [&] { AppUtil::SaveEncryptFile(json, files::Data_Player, Flush::ToDisk, files::Data_Player_Flushed); });
        const double save = SecondsOf([] { AppData().SavePlayerData(); });
        state.SetIterationTime(save);
        whole += save;
    }
    state.counters["bytes"] = static_cast<double>(json.size());
    state.counters["times_bare"] = whole / bare;
    if (whole > 2 * bare) state.SkipWithError("A save costs more than twice the bare file work of a flushed save");
}
BENCHMARK(SaveLateGamePlayer)->UseManualTime()->Unit(benchmark::kMicrosecond);

// What the flush would add to the save of every kill, in milliseconds and as a share of a frame at 60 a second.
void FlushOfAKillsSave(benchmark::State& state) {
    TestPlayer install;
    install.OwnEverything();
    double later = 0;
    double toDisk = 0;
    for (auto _ : state) {
        later += SecondsOf([] { AppData().SavePlayerData_NoLog(Flush::Later); });
        const double flushed = SecondsOf([] { AppData().SavePlayerData_NoLog(Flush::ToDisk); });
        state.SetIterationTime(flushed);
        toDisk += flushed;
    }
    const double flushSeconds = (toDisk - later) / static_cast<double>(state.iterations());
    state.counters["flush_ms"] = flushSeconds * 1000;
    state.counters["frame_share"] = flushSeconds * 60;
}
BENCHMARK(FlushOfAKillsSave)->UseManualTime()->Unit(benchmark::kMicrosecond);

void LateGameAttack(benchmark::State& state) {
    TestPlayer install;
    install.OwnEverything();
    for (auto _ : state) benchmark::DoNotOptimize(AppData().GetNowPlayerBaseATK(true));
}
BENCHMARK(LateGameAttack)->Unit(benchmark::kMicrosecond);

}  // namespace

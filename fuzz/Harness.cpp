/*
 * Turns a broken expectation, or an exception that reaches the log, into a message and an abort,
 * which is how a run learns that an input went wrong. Targets that need a player share one
 * install, which is started on first use and keeps its state from one input to the next. They can
 * then compute its stats and check that loading its own save gives the same save back.
 */
#include "Harness.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "playerdata/AppUtil.h"
#include "tables/TableDataMgr.h"

namespace fuzzing {

void Fail(std::string_view what) {
    // A view need not end in a zero byte, so its length goes along as the precision.
    std::fprintf(stderr, "fuzz target failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void Expect(bool holds, std::string_view what) {
    if (!holds) Fail(what);
}

void WatchTheLog() {
    SetPrintedLogLevel(LogLevel::Exception);
    // Being static, the listener is built once however often this is called, and it lives until
    // the process exits.
    static const LogListener listener([](LogLevel level, std::string_view message) {
        if (level == LogLevel::Exception) Fail(message);
    });
}

TestPlayer& Install() {
    static const std::unique_ptr<TestPlayer> install = [] {
        // Comes before the player is made, so an exception logged during the start counts as a
        // failure too.
        WatchTheLog();
        auto started = std::make_unique<TestPlayer>(DeviceKind::Android);
        Expect(started->services.SignIn(), "the install cannot sign in");
        Preferences().SetInt(AppDefines::constPrefKeys::Login, 1);
        return started;
    }();
    return *install;
}

std::pair<std::string_view, std::string_view> SplitFirstLine(std::string_view input) {
    const size_t end = input.find('\n');
    // Without a newline the whole input is the first line and the rest is empty; "udata\n{}" gives
    // "udata" and "{}".
    if (end == std::string_view::npos) return {input, {}};
    return {input.substr(0, end), input.substr(end + 1)};
}

void UseThePlayer() {
    AppDataMgr& data = AppData();
    data.GetNowBattlePower();
    for (const bool buffs : {false, true}) {
        data.GetNowPlayerBaseATK(buffs);
        data.GetNowPlayerHP_Cure(buffs);
        data.GetNowPlayerMP_Cure(buffs);
    }
    data.GetNowPlayerAtk_Speed();
    data.GetNowPlayerHP();
    data.GetNowPlayerMP();
    data.GetNowPlayerMP_Drain();
    data.GetNowPlayerCritical();
    data.GetNowPlayerCriticalPower();
    data.GetNowPlayerDoubleCasting();
    data.GetNowPlayerAvoid();
    data.GetNowPlayerShield();
    data.GetNowPlayerIntPower();
    data.GetNowPlayerMpChange();
    data.GetNowPlayerDefense();
    data.GetNowPlayerAim();
    data.GetNowPlayerPenetrate();
    data.GetNowPlayerTargetSkillPowerAdd();
    data.GetNowPlayerBossAtkAdd();
    data.GetNowPlayerSoulAtkAdd();
    data.GetNowPlayerNormalMobGetStone();
    data.GetNowPlayerNormalMobAddStone();
    data.GetNowPlayerBossDefense();
    data.GetNowPlayerCureTerm();
    data.OfflineRewardCapSeconds();
    const PlayerData& player = data.playerData;
    for (int i = 0; i < std::ssize(player.List_Skill); ++i) Tables().GetNowAbleLv_Skill(i);
    for (int i = 0; i < std::ssize(player.List_Mob); ++i) Tables().GetNowAbleLv_Soul(i);
    Tables().GetStageName(player.Max_Stage.Number());
    Tables().StageRow(player.Now_Stage.Number());
}

void ExpectSettled() {
    // The comparison starts from what the game saved after loading, not from the raw input, so
    // repairs made by the first load are no failure.
    const std::string loaded = Player().ToJson();
    TestPlayer::Load(loaded);
    const std::string again = Player().ToJson();
    if (again == loaded) return;
    // When one save is the start of the other, this is the length of the shorter, so both cuts
    // below stay in range. A difference at byte 200 shows bytes 120 to 279 of each.
    const size_t at = std::ranges::mismatch(loaded, again).in1 - loaded.begin();
    const size_t from = at < 80 ? 0 : at - 80;
    Fail(fmt::format("loading the game's own save changed the player at byte {}:\n{}\n{}", at, loaded.substr(from, 160),
                     again.substr(from, 160)));
}

}  // namespace fuzzing

// The pacing run, which the tables are tuned against: what it notes over days of play and absence, and the player
// who buys nothing, whom the tables must hold back.
#include <gmock/gmock.h>

#include "playerdata/AppDataMgr.h"
#include "playtest/Bot.h"
#include "playtest/Pacing.h"
#include "support/TestGame.h"

namespace {

constexpr double Day = 24 * 60 * 60;

TEST(Pacing, NotesEachStageByPlayAndByClockOverDaysAway) {
    TestGame game;
    game.Enter();
    const PacingReport report = PlayPacing(game, {.days = 2, .hoursADay = 0.1});

    // A day ends on the first turn past its hours, and the next one starts a whole day after it began.
    const double day2 = report.clockSeconds - Day;
    EXPECT_GE(day2, 6 * 60);
    EXPECT_LT(day2, 8 * 60);
    EXPECT_GE(report.playSeconds - day2, 6 * 60);
    EXPECT_LT(report.playSeconds - day2, 8 * 60);
    EXPECT_GE(report.firstUpgradeSeconds, 0);
    EXPECT_LT(report.firstUpgradeSeconds, 60);
    ASSERT_GE(report.arrivals.size(), 3u);
    EXPECT_EQ(report.arrivals.front().stage, 1);
    for (size_t i = 1; i < report.arrivals.size(); ++i) {
        const Arrival &before = report.arrivals[i - 1], &after = report.arrivals[i];
        EXPECT_GT(after.stage, before.stage);
        EXPECT_GT(after.playSeconds, before.playSeconds);
        EXPECT_GE(after.clockSeconds - before.clockSeconds, after.playSeconds - before.playSeconds - 1e-6);
    }
    EXPECT_EQ(report.arrivals.back().stage, Player().Max_Stage.Number());
    EXPECT_GT(report.arrivals.back().clockSeconds, Day) << "the second day goes on from the first";
}

TEST(Pacing, EndsOnTheTurnThatReachesTheStage) {
    TestGame game;
    game.Enter();
    const PacingReport report = PlayPacing(game, {.days = 3, .untilStage = 4});

    EXPECT_EQ(report.arrivals.back().stage, 4);
    EXPECT_LT(report.clockSeconds, 15 * 60);
    EXPECT_NEAR(report.playSeconds, report.clockSeconds, 0.01) << "nothing was spent away";
}

TEST(Bot, ThatBuysNothingRaisesNoStatBeyondWhatTheTutorialAsks) {
    TestGame game;
    game.Enter();
    BotStyle miser;
    miser.spends = false;
    const BotReport report = PlayBot(game, 10, miser);

    const PlayerData& player = Player();
    EXPECT_LE(FindById(player.List_Upgrade, "atk")->lv.Number(), 2);
    EXPECT_EQ(FindById(player.List_Upgrade, "hp")->lv.Number(), 1);
    EXPECT_EQ(player.Acc_GachaSoul.Number(), 0);
    EXPECT_GT(player.Gold.Number(), 0) << "what it earns, it keeps";
    EXPECT_GT(report.bossLosses, 0) << "and it keeps losing to a boss";
}

}  // namespace

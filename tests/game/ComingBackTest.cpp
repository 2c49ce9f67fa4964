// Coming back to the game: the attendance days and the daily limits that start over at UTC midnight, whatever the
// player's time zone, and the ways an absence ends by its length, with the gold it pays.
#include <gmock/gmock.h>

#include "battle/Boosts.h"
#include "battle/Ctr_Bless.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "battle/Tutorials.h"
#include "engine/core/Prefs.h"
#include "playerdata/AppDataMgr.h"
#include "services/VL_AppHelper.h"
#include "shell/GameSpeed.h"
#include "shell/localization/Localize.h"
#include "support/TestGame.h"
#include "tables/TableDataMgr.h"

namespace {

namespace scene = AppDefines::constSceneName;

constexpr int Stage = 300;

// The gold that an absence pays, by the best stage's kills a minute.
int64_t OfflineGold(double seconds) {
    const int64_t minutes = Cut(std::min(seconds, static_cast<double>(AppData().OfflineRewardCapSeconds())) / 60);
    const int killsAMinute = 2 * Common().offline_reward_1min_hunt;  // from stage 200
    return minutes * killsAMinute * Tables().StageRow(Player().Now_Stage.Number()).Gold.Number();
}

bool BackInGame(TestGame& game) {
    return game.WaitUntil([&] { return game.Scene() == scene::Game && Battle().InStage(); }, 20);
}

// Takes the reward that the popup offers, and answers the gold that it paid.
int64_t ClaimOfflineReward(TestGame& game) {
    if (!game.WaitFor("BtnClick_Close", 15)) return 0;
    const int64_t before = Player().Gold.Number();
    game.Tap("BtnClick_Close");
    return Player().Gold.Number() - before;
}

class Days : public testing::TestWithParam<double> {
protected:
    void SetUp() override {
        game.EnterAt(Stage, [](PlayerData& player) { player.LastAttendance.clear(); });
    }

    // Spends the free gem offer, the free soul summon and the daily key pack.
    void UseTodaysLimits() {
        game.Tap("OnClickMenuTab(4)");
        game.Tap("OnClickTab_Gacha");
        TakeAd("BtnClick_SoulGachaAD");
        game.Tap("BtnClick_Close");
        game.Tap("OnClickTab_Package");
        TakeAd("BtnClick_GemAD(0)");
        game.Tap("OnClickTab_Limited");
        game.Tap("BtnClick_BuyLimitedPackKey");
        ASSERT_TRUE(game.PayOnTheSheet());
        game.Tap("OnClickMenuTab(0)");
    }

    void TakeAd(std::string_view offer) {
        ASSERT_TRUE(game.WaitUntil([] { return VL_AppHelper::Instance().isRewardAdsAble(0); }, 10));
        game.Tap(offer);
        ASSERT_TRUE(game.WaitFor("Ad_Close", 3)) << offer;
        game.Wait(6);
        game.Tap("Ad_Close");
        game.Wait(2);
    }

    // What the shop offers again once it is shown.
    struct Limits {
        bool soulSummon, gemOffer, keyPack;
    };
    Limits OpenLimits() {
        game.Tap("OnClickMenuTab(4)");
        game.Tap("OnClickTab_Gacha");
        const bool soulSummon = game.TextOf("lbl_GachaSoulAd") == "3/3";
        game.Tap("OnClickTab_Package");
        // The taken offer's cover lies on its own button, which takes the tap and ignores it.
        const bool gemOffer = Player().Cnt_DayGemAD.Number() == 0;
        game.Tap("OnClickTab_Limited");
        const bool keyPack = game.CanTap("BtnClick_BuyLimitedPackKey");
        game.Tap("OnClickMenuTab(0)");
        return {soulSummon, gemOffer, keyPack};
    }

    // Closes the game until `seconds` before the next UTC midnight, and takes the offline reward of its return.
    void ComeBackBeforeMidnight(int seconds) {
        const DateTime now = game.Now();
        const DateTime target = now.Date().PlusSeconds(24 * 3600 - seconds);
        game.Relaunch(target.SecondsSince(now));
        ASSERT_TRUE(BackInGame(game));
        EXPECT_GT(ClaimOfflineReward(game), 0);
        game.Wait(3);
    }

    TestGame game{{.platform = DeviceKind::Android, .language = SystemLanguage::English, .utcOffsetHours = GetParam()}};
};

TEST_P(Days, EightDaysWrapTheAttendanceAndStartEveryLimitOverAtUtcMidnight) {
    for (int day = 0; day < 8; ++day) {
        const int card = day % 7;
        ASSERT_TRUE(game.WaitFor("BtnClick_GetReward(0)", 5)) << "day " << day + 1 << " opens the calendar";
        EXPECT_EQ(Player().Acc_Attendance.Number(), card) << "day " << day + 1;
        game.Tap(FillText("BtnClick_GetReward({0})", card));
        EXPECT_EQ(Player().Acc_Attendance.Number(), card + 1);
        game.Wait(3);
        game.TryTap("BtnClick_Close");  // a summoning day's results
        ASSERT_FALSE(game.CanTap("BtnClick_GetReward(0)")) << "the calendar closes after its claim";

        const Limits open = OpenLimits();
        EXPECT_TRUE(open.soulSummon && open.gemOffer && open.keyPack) << "day " << day + 1;
        UseTodaysLimits();
        const Limits used = OpenLimits();
        EXPECT_FALSE(used.soulSummon || used.gemOffer || used.keyPack) << "day " << day + 1;

        ComeBackBeforeMidnight(30);
        EXPECT_FALSE(game.CanTap("BtnClick_GetReward(0)")) << "no second claim on day " << day + 1;
        const Limits beforeMidnight = OpenLimits();
        EXPECT_FALSE(beforeMidnight.soulSummon || beforeMidnight.gemOffer || beforeMidnight.keyPack);
        game.Wait(40);
    }
    EXPECT_EQ(Player().Acc_Attendance.Number(), 1) << "the eighth day began the cycle again";
}

INSTANTIATE_TEST_SUITE_P(TimeZones, Days, testing::Values(0.0, 9.0, -7.0), [](const auto& info) {
    const int hours = static_cast<int>(info.param);
    return hours == 0 ? std::string("utc") : FillText(hours > 0 ? "plus{0}" : "minus{0}", std::abs(hours));
});

// DungeonEntry leaves while the dungeon's entry still has the loading veil up.
enum class Start { Battle, Dungeon, DungeonEntry, Tutorial, PowerSave };

struct Absence {
    const char* name;
    double seconds;
    Start start;
};

void PrintTo(const Absence& absence, std::ostream* out) {
    *out << absence.name;
}

class Absences : public testing::TestWithParam<Absence> {
protected:
    void Begin(Start start) {
        switch (start) {
            case Start::Battle: break;
            case Start::Dungeon: Battle().StartDungeon_Gold(1); break;
            case Start::DungeonEntry:
                game.Tap("OnClickMenuTab(3)");
                game.Tap("BtnClick_StartDunGold");
                ASSERT_TRUE(Frame().Pan_Loading->IsActive());
                return;
            case Start::Tutorial: OfferTutorial(Tutorial::Upgrade); break;
            case Start::PowerSave: game.Tap("ShowPowerSaveMode"); break;
        }
        game.Wait(3);
    }

    TestGame game{{.platform = DeviceKind::Android, .language = SystemLanguage::English}};
};

TEST_P(Absences, TakeTheirOwnPathAndPayTheirGold) {
    const Absence& absence = GetParam();
    game.EnterAt(Stage, [&](PlayerData& player) {
        if (absence.start == Start::Tutorial) player.List_TutoComplete.clear();
    });
    Begin(absence.start);
    const int64_t gold = OfflineGold(absence.seconds);
    const bool paid = absence.seconds >= Common().offline_reward_able_sec;
    const bool restarts = absence.seconds > 3 * 3600;

    game.Away(absence.seconds);
    game.Wait(0.5);
    EXPECT_EQ(game.Scene() == scene::Logo, restarts) << "only an absence of over three hours restarts";
    EXPECT_EQ(game.CanTap("BtnClick_Tip"), paid && !restarts) << "the resume screen";
    if (!paid) {
        game.Wait(6);
        EXPECT_FALSE(game.CanTap("BtnClick_Close")) << "nothing is offered for a short absence";
        EXPECT_EQ(Battle().InStage(), absence.start == Start::Battle || absence.start == Start::Tutorial ||
                                          absence.start == Start::PowerSave)
            << "the dungeon goes on";
        EXPECT_FALSE(Frame().Pan_Loading->IsActive());
        return;
    }
    ASSERT_TRUE(BackInGame(game));
    if (absence.start == Start::PowerSave && !restarts) {
        game.Wait(5);
        EXPECT_FALSE(game.CanTap("BtnClick_Close")) << "the phone stays locked until it is slid open";
        game.Drag("slider_unlock", {900, 0});
        game.Wait(2);
    }
    EXPECT_EQ(ClaimOfflineReward(game), gold);
    EXPECT_TRUE(Player().LastPause.empty());
    game.Wait(3);
    EXPECT_FALSE(game.CanTap("BtnClick_Close")) << "the reward is taken once";
    EXPECT_GT(TimeScale(), 0) << "the battle goes on";
    EXPECT_FALSE(Frame().Pan_Loading->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Lengths, Absences,
                         testing::Values(Absence{"minutes4", 4 * 60, Start::Battle},
                                         Absence{"minutes6", 6 * 60, Start::Battle},
                                         Absence{"hours2", 2 * 3600, Start::Battle},
                                         Absence{"hours4", 4 * 3600, Start::Battle},
                                         Absence{"minutes4_dungeon", 4 * 60, Start::Dungeon},
                                         Absence{"minutes6_dungeon", 6 * 60, Start::Dungeon},
                                         Absence{"hours2_dungeon", 2 * 3600, Start::Dungeon},
                                         Absence{"hours4_dungeon", 4 * 3600, Start::Dungeon},
                                         Absence{"minutes4_dungeon_entry", 4 * 60, Start::DungeonEntry},
                                         Absence{"minutes6_dungeon_entry", 6 * 60, Start::DungeonEntry},
                                         Absence{"minutes6_tutorial", 6 * 60, Start::Tutorial},
                                         Absence{"hours4_tutorial", 4 * 3600, Start::Tutorial},
                                         Absence{"minutes4_power_save", 4 * 60, Start::PowerSave},
                                         Absence{"hours2_power_save", 2 * 3600, Start::PowerSave},
                                         Absence{"hours4_power_save", 4 * 3600, Start::PowerSave}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Desktop, ClosingTheWindowAndStartingLaterPaysTheOfflineReward) {
    TestGame game;
    game.EnterAt(Stage);
    game.Relaunch(2 * 3600);
    ASSERT_TRUE(BackInGame(game));
    EXPECT_EQ(ClaimOfflineReward(game), OfflineGold(2 * 3600));
}

// An ad-free player's cure runs out and the frame's refresh renews it and pays its 4 AP, maybe a moment after the open
// blessing popup's second: whichever comes first, the card keeps its mark and offers no ad, which would pay 1 AP and
// put the renewal off. The refresh ticks half a second after the clock's, and the popup is opened at several moments
// of that second.
TEST(Boosts, AnAdFreePlayersCureRenewedWithThePopupOpenKeepsItsMarkAndOffersNoAd) {
    TestGame game({}, Driver::DefaultStartTime().PlusSeconds(0.5));
    game.EnterAt(Stage);
    game.Wait(2);
    Player().NoAds.Number(5000);
    game.Wait(1.5);
    const Ctr_Bless& popup = *Frame().BlessCtr;
    for (const double phase : {0.0, 0.2, 0.4, 0.6, 0.8}) {
        SCOPED_TRACE(phase);
        game.Wait(phase);
        game.Tap("BtnClick_Bless");
        Player().LastViewAD_BlessCure = UtcNow().PlusSeconds(2 - Common().bless_time).Text();
        const int ap = Player().AP.Number();
        for (int second = 0; second < 4; ++second) {
            game.Wait(1);
            EXPECT_TRUE(popup.Obj_onCure->IsActive()) << "second " << second;
            EXPECT_FALSE(game.CanTap("BtnClick_Cure")) << "second " << second;
        }
        EXPECT_EQ(Player().AP.Number(), ap + 4) << "the renewal's AP alone";
        game.Tap("BtnClick_Close");
    }
}

// "19:59" and the like, never more than a blessing lasts.
void ExpectAtMostTheWholeTime(const std::optional<std::string>& left) {
    ASSERT_TRUE(left);
    EXPECT_THAT(*left, testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]"));
    EXPECT_LE(*left, MinutesText(Common().bless_time));
}

// The clock was a day ahead when the ads paid: it is set back during play, or it was set back before this start.
class ClockSetBack : public testing::TestWithParam<bool> {};

TEST_P(ClockSetBack, ABlessingAndFastPlayBoughtWhileTheClockWasADayAheadLastTheirTimeFromNow) {
    const bool duringPlay = GetParam();
    TestGame game;
    game.EnterAt(Stage, [&](PlayerData& player) {
        if (duringPlay) return;
        const std::string dayAhead = game.Now().PlusSeconds(24 * 3600).Text();
        player.LastViewAD_BlessGold = player.LastViewAD_FastForward = dayAhead;
    });
    if (duringPlay) {
        game.Tap("BtnClick_Bless");
        game.Tap("BtnClick_Gold");
        ASSERT_TRUE(game.WaitUntil([] { return Battle().Bless_Gold; }, 3));
        game.Tap("BtnClick_Close");
        game.Tap("BtnClick_PlayFastAD");
        ASSERT_TRUE(game.WaitUntil([] { return TimeScale() == GameSpeed::FastPlayScale; }, 3));
        game.Away(-24 * 3600);
    }
    game.Wait(2);
    EXPECT_TRUE(Battle().Bless_Gold);
    EXPECT_EQ(TimeScale(), GameSpeed::FastPlayScale);
    ExpectAtMostTheWholeTime(game.TextOf("lbl_fastforward"));
    game.Tap("BtnClick_Bless");
    game.Wait(1.5);
    ExpectAtMostTheWholeTime(game.TextOf("lbl_timeGold"));
    game.Tap("BtnClick_Close");

    Preferences().SetInt(AppDefines::constPrefKeys::POWERSAVE, 0);  // which would slow the game down meanwhile
    game.Wait(Common().bless_time);
    EXPECT_FALSE(Battle().Bless_Gold);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Frame().Obj_PanOnFastPlay->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Boosts, ClockSetBack, testing::Bool(),
                         [](const auto& info) { return info.param ? "during_play" : "before_the_start"; });

}  // namespace

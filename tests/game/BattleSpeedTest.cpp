// The battle's speed in the whole game, where several things want it at once: the stops that last hold on the
// power-save screen and through an artifact dungeon given up, and an ad-free player's fast play stays on there.
#include <gmock/gmock.h>

#include <fstream>

#include "battle/ChrController.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "platform/local/CloudFile.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "shell/Ctr_Dialog.h"
#include "support/TestGame.h"
#include "tables/TableDataMgr.h"

namespace {

using GameMode = InGameMgr::GameMode;

struct Cloud {
    Cloud() { RequireVersion("0.0.0"); }
    // The oldest version allowed, on every platform.
    void RequireVersion(std::string_view version) const {
        std::ofstream(folder.Path() / "remote_config.json")
            << R"({"min_ver": ")" << version << R"(", "min_ver_ios": ")" << version << R"("})";
    }
    // The account's device record names another install, as when the player signs in on another phone.
    void GiveTheAccountToAnotherDevice() const {
        CloudFile(folder.Path())
            .Run("UPDATE records SET json = ? WHERE collection = 'adata'", {R"({"duid":"another","model":"phone"})"});
    }

    TempDir folder;
};

bool PowerSaveShown() {
    return Frame().Obj_PauseUi->IsActive();
}

int64_t GoldWonOver(TestGame& game, double seconds) {
    const int64_t before = Player().Gold.Number();
    game.Wait(seconds);
    return Player().Gold.Number() - before;
}

// Whether the time scale left `scale` at any frame of that while.
bool LeavesScale(TestGame& game, float scale, double seconds) {
    return game.WaitUntil([scale] { return TimeScale() != scale; }, seconds);
}

bool AlertShown() {
    return Frame().DialogCtr->isPopup();
}

// A stopped game stays stopped: no gold comes in.
void ExpectStopped(TestGame& game) {
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(GoldWonOver(game, 120), 0) << "the battle has stopped";
    EXPECT_FALSE(LeavesScale(game, 0, 5));
}

// The game's clock over 25 visits to the settings: 50 taps, of two frames each.
double SecondsOverSettingsVisits(TestGame& game) {
    const double before = game.SecondsPlayed();
    for (int visit = 0; visit < 25; ++visit) {
        game.Tap("BtnClick_Setting");
        game.Tap("BtnClick_Close");
    }
    return game.SecondsPlayed() - before;
}

TEST(BattleSpeed, TheForcedUpdateStopsTheGameForGoodOnThePowerSaveScreen) {
    Cloud cloud;
    TestGame game({.cloudDir = cloud.folder.Path()});
    game.EnterAt(120);
    ASSERT_TRUE(game.WaitUntil(PowerSaveShown, 200)) << "idle for three minutes";
    EXPECT_EQ(TimeScale(), 0.5f);

    cloud.RequireVersion("9.9.9");
    ASSERT_TRUE(game.WaitUntil(AlertShown, 70)) << "the next fetch brings the alert";
    ASSERT_TRUE(game.WaitUntil([] { return TimeScale() == 0; }, 125)) << "a minute of the game's time later";
    ASSERT_TRUE(PowerSaveShown());
    ExpectStopped(game);
    game.Tap("BtnClick_Alert");
    EXPECT_FALSE(LeavesScale(game, 0, 5)) << "after the alert's button";
    game.Drag("slider_unlock", {900, 0});
    EXPECT_FALSE(LeavesScale(game, 0, 5)) << "after the power-save screen is slid open";
    EXPECT_FALSE(PowerSaveShown());
}

TEST(BattleSpeed, TheForcedUpdateGivesUpTheArtifactDungeonSlowlyThenStops) {
    Cloud cloud;
    TestGame game({.cloudDir = cloud.folder.Path()});
    game.EnterAt(2400);
    const size_t artifacts = Player().List_Artifact.size();
    game.Tap("OnClickMenuTab(3)");
    game.Tap("BtnClick_StartDunArtifact");
    // Its bosses neither fall nor harm, so the run lasts until it is given up.
    const auto endure = [] {
        for (ChrController* enemy : Battle().chr_emList) enemy->SetMobAbility(int64_t{1} << 60, 0, 1, true);
    };
    ASSERT_TRUE(
        game.WaitUntil([&] { return Battle().NowGameMode == GameMode::DungeonArtifact && !Battle().isLoading; }, 20));
    cloud.RequireVersion("9.9.9");

    const bool givenUp = game.WaitUntil(
        [&] {
            endure();
            return Battle().NowGameMode == GameMode::Stage;
        },
        140);
    ASSERT_TRUE(givenUp);
    EXPECT_FLOAT_EQ(TimeScale(), 0.1f) << "slow, so that the artifact is paid and the stage comes back";
    EXPECT_EQ(Player().List_Artifact.size(), artifacts + 1);
    EXPECT_TRUE(game.WaitUntil([] { return TimeScale() == 0; }, 60));
    EXPECT_FALSE(Frame().MenuDunCtr->Obj_PanDungeonGame->IsActive()) << "the dungeon's overlay is closed";
    EXPECT_FALSE(LeavesScale(game, 0, 60));
}

TEST(BattleSpeed, AnotherDeviceTakingTheAccountStopsTheGameForGoodOnThePowerSaveScreen) {
    Cloud cloud;
    TestGame game({.cloudDir = cloud.folder.Path(), .platform = DeviceKind::Android});
    game.EnterAt(500);
    game.Tap("BtnClick_Setting");
    game.Tap("BtnClick_LoginGoogle");
    ASSERT_TRUE(game.WaitFor("SignIn_Choose(1)", 5));
    game.Tap("SignIn_Choose(1)");
    ASSERT_TRUE(game.WaitFor("BtnClick_Alert", 10)) << "linked";
    game.Tap("BtnClick_Alert");
    game.Back();
    game.Tap("ShowPowerSaveMode");
    EXPECT_EQ(TimeScale(), 0.5f);

    cloud.GiveTheAccountToAnotherDevice();
    ASSERT_TRUE(game.WaitUntil(AlertShown, 190)) << "the check every three minutes";
    EXPECT_THAT(game.TextOf("lbl_alert").value_or(""), testing::HasSubstr("another device"));
    game.Wait(3);
    ASSERT_TRUE(PowerSaveShown());
    ExpectStopped(game);
    game.Tap("BtnClick_Alert");
    EXPECT_FALSE(game.IsRunning()) << "the alert's button wipes the install and quits";
}

TEST(BattleSpeed, AnAdFreePlayersFastPlayLastsOnThePowerSaveScreen) {
    TestGame game;
    game.EnterAt(500);
    game.Tap("OnClickMenuTab(4)");
    game.Tap("OnClickTab_Package");
    game.Tap("BtnClick_BuyNoAds");
    ASSERT_TRUE(game.PayOnTheSheet());
    game.Wait(2);
    ASSERT_TRUE(Player().IsAdFree());
    ASSERT_EQ(TimeScale(), 1.5f);
    ASSERT_TRUE(game.WaitUntil(PowerSaveShown, 200)) << "idle for three minutes";
    EXPECT_FALSE(LeavesScale(game, 1.5f, Common().bless_time + 60)) << "at " << TimeScale();

    game.Drag("slider_unlock", {900, 0});
    game.Wait(2);
    EXPECT_FALSE(PowerSaveShown());
    EXPECT_EQ(TimeScale(), 1.5f);
}

// Where an absence of over three hours reloads the game's scene instead of restarting the app, the power-save screen
// that was open goes with the old scene, and so does its frame rate.
class LongAbsence : public testing::TestWithParam<DeviceKind> {};

TEST_P(LongAbsence, OnThePowerSaveScreenLeavesTheReloadedGameAtItsOwnFrameRate) {
    TestGame game({.platform = GetParam()});
    game.EnterAt(300);
    game.Wait(2);
    EXPECT_NEAR(SecondsOverSettingsVisits(game), 2, 1e-6) << "50 frames a second";
    game.Tap("ShowPowerSaveMode");
    game.Wait(2);

    game.Away(11000);
    ASSERT_TRUE(
        game.WaitUntil([&] { return game.Scene() == AppDefines::constSceneName::Game && Battle().InStage(); }, 20));
    ASSERT_TRUE(game.WaitFor("BtnClick_Close", 15)) << "the offline reward";
    game.Tap("BtnClick_Close");
    ASSERT_TRUE(game.WaitFor("BtnClick_Setting", 5));
    EXPECT_FALSE(PowerSaveShown());
    EXPECT_NEAR(SecondsOverSettingsVisits(game), 2, 1e-6) << "50 frames a second again";
}

INSTANTIATE_TEST_SUITE_P(Platforms, LongAbsence, testing::Values(DeviceKind::Ios, DeviceKind::Desktop),
                         [](const auto& info) { return info.param == DeviceKind::Ios ? "ios" : "desktop"; });

}  // namespace

// What the player data does with the outside services: cloud copy, device binding, remote configuration, notices.

#include <gmock/gmock.h>

#include "FakeGameScene.h"
#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "shell/GameSpeed.h"
#include "support/TestPlayer.h"
#include "tables/TableDataMgr.h"

namespace {

using testing::HasSubstr;

struct Online : testing::Test {
    // The cloud tests call this first: it signs the services in and sets the preference that marks
    // the account as linked.
    void LinkAccount() {
        ASSERT_TRUE(services.SignIn());
        Preferences().SetInt("Login", 1);
    }

    // Asks the cloud for a node and waits for the reply. A failed read, a missing record and text
    // that doesn't parse all come back as null, whose fields read as 0 or empty.
    Json CloudRecord(const std::string& node) {
        const auto [ok, text] = services.Ask<std::pair<bool, std::string>>(
            [&](auto reply) { VL_AppHelper::Instance().LoadGameDataCloud(node, reply); });
        return Json::Parse(text).value_or(Json());
    }

    // Writes the account's device record, the one that CheckDeviceChange compares with this
    // install's duid.
    void SetDeviceRecord(const std::string& json) {
        ASSERT_TRUE(
            services.Ask<bool>([&](auto reply) { VL_AppHelper::Instance().SaveGameDataCloud("adata", json, reply); }));
    }

    bool StillOurs() {
        return services.Ask<bool>([&](auto reply) { data.CheckDeviceChange(reply); });
    }

    // The device keeps a fetched configuration for half a day.
    void Configure(const std::string& json) {
        WriteFileAtomically(install.cloudDir / "remote_config.json", json);
        game.now = game.now.PlusSeconds(24 * 3600);
        data.RefreshRemoteConfig();
        // The configuration arrives in later frames, so the engine has to run before a test looks
        // at the result.
        game.RunSeconds(0.5f);
    }

    std::string Journal(const char* name) { return ReadFile(services.platform.context.JournalPath(name)).value_or(""); }

    // Declared first, as the references below are taken from it. The Android kind decides which
    // store page a forced update opens.
    TestPlayer install{DeviceKind::Android};
    TestServices& services = install.services;
    TestEngine& game = services.game;
    FakeGameScene scene;
    AppDataMgr& data = AppData();
    PlayerData& player = Player();
};

TEST_F(Online, ThePlayerIsBackedUpOnceAnHour) {
    LinkAccount();
    // Minutes add up: at 59 nothing is uploaded yet, at 61 the two gems earned so far go up, and
    // 59 minutes after that upload the third gem still waits.
    for (const auto& [minutesLater, gemsInCloud] : {std::pair{59, 0}, {2, 2}, {59, 2}}) {
        game.now = game.now.PlusSeconds(minutesLater * 60);
        data.ChangePlayerGetGem(1, "");
        game.RunFrames(10);
        EXPECT_EQ(CloudRecord("udata")["Gem"]["ck"].Int(), gemsInCloud);
    }
}

TEST_F(Online, ACloudSaveAnswersWithTheWritesResultAndNotAtAllOffline) {
    LinkAccount();
    const auto save = [&](auto reply) { data.SavePlayerDataCloud(reply); };
    EXPECT_TRUE(services.Ask<bool>(save));
    services.faults.Set(Service::DatabaseWrite, true);
    EXPECT_FALSE(services.Ask<bool>(save));
    services.device.online = false;
    // Not through Ask, which waits for a reply. The callback fails the test if it's ever called,
    // and ten frames give it the chance.
    data.SavePlayerDataCloud([](bool) { ADD_FAILURE(); });
    game.RunFrames(10);
}

TEST_F(Online, AnInstallTakesAnAccountThatHasNoUsableDeviceRecord) {
    LinkAccount();
    // An empty object, values that aren't objects, and an object without a duid. Each counts as
    // unclaimed, and a few frames later the record holds this install's duid.
    for (const char* record : {"{}", "[1]", "\"text\"", R"({"model":"old"})"}) {
        SetDeviceRecord(record);
        EXPECT_TRUE(StillOurs()) << record;
        game.RunFrames(5);
        EXPECT_EQ(CloudRecord("adata")["duid"].String(), data.duid) << record;
    }
    SetDeviceRecord(R"({"duid":"another"})");
    EXPECT_FALSE(StillOurs());
    services.faults.Set(Service::DatabaseRead, true);
    // The other device's record is still there, but a read that fails proves no conflict, so a bad
    // connection can't cost players their progress.
    EXPECT_TRUE(StillOurs());
}

TEST_F(Online, AConflictUploadsNothingAndWipesThisInstallForGood) {
    LinkAccount();
    SetDeviceRecord(R"({"duid":"another","model":"Tablet"})");
    // The device record is checked before the upload. As it names another device, nothing is
    // written and the game stands still behind the alert.
    data.SavePlayerDataCloud();
    game.RunFrames(10);
    EXPECT_TRUE(CloudRecord("udata").IsNull());
    EXPECT_EQ(TimeScale(), 0);

    ASSERT_TRUE(scene.alertButton);
    scene.alertButton();
    // After the wipe a save must do nothing, or the player still in memory would bring the deleted
    // file back.
    data.SavePlayerData();
    EXPECT_FALSE(exists(install.SavePath()));
    EXPECT_FALSE(Preferences().Has("Login"));
    // The wipe clears the preferences, yet the install keeps its identity.
    EXPECT_EQ(Preferences().GetString("INSTALL_DUID"), data.duid);
    EXPECT_EQ(game.engine.RequestedExit(), Engine::Exit::Quit);
}

TEST_F(Online, ThePlayerWhoReplacesAnUnreadableSaveLeavesTheCloudCopyAlone) {
    LinkAccount();
    player.Gem.Number(777);
    ASSERT_TRUE(services.Ask<bool>([&](auto reply) { data.SavePlayerDataCloud(reply); }));
    // Two hours later the hourly backup is due again, so only the unreadable save can hold it
    // back. Otherwise the new player with 0 gems would overwrite the 777.
    game.now = game.now.PlusSeconds(7200);
    WriteFileAtomically(install.SavePath(), "damaged");
    data.LoadPlayerData();
    game.RunFrames(10);
    EXPECT_EQ(CloudRecord("udata")["Gem"]["ck"].Int(), 777);
}

TEST_F(Online, APurchaseIsRecordedUnderItsTime) {
    LinkAccount();
    data.SavePurchaseData("", "receipt");
    game.RunFrames(5);
    // The key is date, time and a number from 100 to 999.
    EXPECT_THAT(CloudRecord("pdata").Dump(), testing::ContainsRegex(R"("260105_0900[0-9]{2}_[1-9][0-9]{2}")"));
    // An empty transaction id is stored as the word "empty".
    EXPECT_EQ(CloudRecord("pdata").Members().at(0).second["tid"].String(), "empty");
}

TEST_F(Online, TheRankingGroupChoosesTheThresholdsAndBadValuesAreIgnored) {
    const std::string config = R"({"min_ver":"soon","app_ver":"2.0","rank_newbie_group":"7","rank_sum_last_group":"x",
        "rank_min_newbie_stage":"11","rank_min_master_stage":"22","rank_min_stage":"33",
        "rank_min_newbie_battle":"null","rank_min_master_battle":"12abc","rank_min_battle":"",
        "rank_min_devilking":"5000000000"})";
    // Stage 500 takes the configured newbie group 7 and its threshold 11. At stage 900, saved
    // group 3 becomes 1 with threshold 22, and saved group 5 stays with 33.
    for (const auto [stage, saved, group, threshold] : {std::array{500, 3, 7, 11}, {900, 3, 1, 22}, {900, 5, 5, 33}}) {
        player.Max_Stage.Number(stage);
        player.RankGroup = saved;
        // Set again each round, because each row meets a different bad battle value: "null",
        // "12abc" or empty. All three must leave 123 in place.
        Tables().DataCommon().rank_battle_min = 123;
        Configure(config);
        EXPECT_EQ(player.RankGroup, group);
        EXPECT_EQ(Common().rank_stage_min, threshold);
        EXPECT_EQ(Common().rank_battle_min, 123);
    }
    // More than 32 bits hold, so the threshold must be read as a 64-bit number.
    EXPECT_EQ(Common().rank_devilking_min, 5'000'000'000);
    // The minimum version "soon" is no version and must not force an update.
    EXPECT_FALSE(scene.alertButton);
}

TEST_F(Online, AForcedUpdateStopsTheGameAfterAMinuteWithoutAnAnswer) {
    scene.inArtifactDungeon = true;
    Configure(R"({"min_ver":"1.2.10"})");
    EXPECT_TRUE(scene.offlineRewardClosed);
    // Configure already ran half a second, so the two checks fall just before and just after the
    // full minute.
    game.RunSeconds(59);
    EXPECT_EQ(TimeScale(), 1);
    game.RunSeconds(1);
    EXPECT_EQ(TimeScale(), 0.1f);

    ASSERT_TRUE(scene.alertButton);
    scene.alertButton();
    EXPECT_EQ(TimeScale(), 0.1f) << "the dungeon is still being given up";
    // Until this cause ends, its slow speed covers the full stop that the update asks for.
    GameSpeed::Get().End(GameSpeed::Cause::UpdateGivesUpDungeon);
    EXPECT_EQ(TimeScale(), 0) << "once the stage is back";
    EXPECT_THAT(services.device.openedUrls, testing::ElementsAre(HasSubstr("store/android")));
}

TEST_F(Online, EventsCarryTheUserAndTheirOwnProperties) {
    // Values are read as pairs of name and value, with spaces in names turned into underscores.
    // The second event has a name without a value and isn't logged at all.
    data.SendGameEvent("Pairs", std::vector<AnalyticsValue>{"two words", 5});
    data.SendGameEvent("Odd", std::vector<AnalyticsValue>{"a", 1, "b"});
    EXPECT_THAT(Journal("analytics"), HasSubstr(R"("user_id":"device-12345","day_since_install":0,"two_words":5)"));
    EXPECT_THAT(Journal("analytics"), testing::Not(HasSubstr("Odd")));
}

TEST_F(Online, TheOfflineNoticeWaitsForTheMorning) {
    CommonData& common = Tables().DataCommon();
    common.offline_reward_max_sec = common.offline_reward_add_max_sec = 3600;
    common.offline_reward_add_max_term_stage = 50;
    common.offline_reward_total_max_sec = 7200;
    player.Max_Stage.Number(500);
    game.engine.utcOffsetSeconds = 9 * 3600;
    // The reward is full after 7200 seconds, and the notice is in local time, nine hours ahead.
    // 11:15 is 20:15 local, so it would fall at 22:15 and moves to 08:15 the next day. 16:40 would
    // give 03:40 and moves to 08:40 of that same day. 09:59 gives 20:59, early enough to stay.
    for (const auto& [utc, fires] : {std::pair{"2026-02-01 11:15:00", "2026-02-02 08:15:00"},
                                     {"2026-02-02 16:40:00", "2026-02-03 08:40:00"},
                                     {"2026-02-04 09:59:00", "2026-02-04 20:59:00"}}) {
        game.now = *DateTime::Parse(utc);
        data.RegistLocalPush();
        EXPECT_THAT(Journal("notifications"), HasSubstr(fires));
    }
}

}  // namespace

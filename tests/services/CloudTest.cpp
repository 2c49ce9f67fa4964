/*
 * Tries sign-in, stored records and remote configuration through a whole started app whose cloud
 * is a temporary folder. Two data folders stand for two installs; launching again replaces the app
 * but keeps the folders, so what is found afterwards must have been stored. Ask hands a reply
 * callback to an asynchronous call and gives back what it was answered. Records are reached either
 * through the helper or straight by database path, which is how the access rules are tried.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "support/TestServices.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using Loaded = std::pair<bool, std::string>;

class CloudTest : public testing::Test {
protected:
    // Ends the app launched before, if there is one, so a helper reference from an earlier launch
    // must not be used after this.
    VL_AppHelper& Launch(DeviceKind kind, const TempDir& dataDir) {
        app.emplace(kind, dataDir, cloud);
        return app->Start();
    }
    bool Write(const DatabasePath& path, const std::string& json) {
        return app->Ask<Answer<>>([&](auto reply) { app->platform.database.Write(path, json, reply); }).Ok();
    }
    Answer<std::string> Read(const DatabasePath& path, const DatabaseQuery& query = {}) {
        return app->Ask<Answer<std::string>>([&](auto reply) { app->platform.database.Read(path, query, reply); });
    }
    // Goes through Instance and not a kept reference, so it follows the latest launch. The pair is
    // success and text: a missing record is a success with empty text, while a failure carries its
    // reason.
    Loaded Load(const char* table) {
        return app->Ask<Loaded>([&](auto reply) { VL_AppHelper::Instance().LoadGameDataCloud(table, reply); });
    }

    // Declared before the app, so that they are destroyed after it and the folders outlive the app
    // that uses them.
    TempDir cloud, first, second;
    std::optional<TestServices> app;
};

TEST_F(CloudTest, RecordsFollowTheAccountAcrossRestartsAndInstalls) {
    VL_AppHelper& helper = Launch(DeviceKind::Android, first);
    EXPECT_EQ(Load("udata"), Loaded(false, "failed")) << "nobody is signed in";
    ASSERT_TRUE(app->SignIn());
    EXPECT_EQ(helper.VL_Nickname, "Mina Seo");
    EXPECT_EQ(Load("udata"), Loaded(true, ""));
    // This number is 2^53 + 1, the smallest positive whole number a double cannot hold; if the
    // record passed through one, it would come back ending in 992.
    helper.SaveGameDataCloud("udata", R"({"gold":9007199254740993})");
    helper.SaveGameDataCloudChild("udata", "name", R"("Mina")");
    const Loaded saved(true, R"({"gold":9007199254740993,"name":"Mina"})");
    const std::string id = helper.VL_UserID;

    // This helper has been through no sign-in, so the id is set by hand, while the session itself
    // has to come from the data folder.
    Launch(DeviceKind::Android, first).VL_UserID = id;
    EXPECT_EQ(Load("udata"), saved) << "the sign-in lasts";
    VL_AppHelper::Instance().SignOut_CloudAuth();
    EXPECT_FALSE(Load("udata").first);

    VL_AppHelper& other = Launch(DeviceKind::Android, second);
    ASSERT_TRUE(app->SignIn());
    EXPECT_EQ(Load("udata"), saved);
    EXPECT_EQ(app->Ask<Loaded>([&](auto reply) { other.LoadGameDataCloudChild("udata", "name", reply); }).second,
              "Mina");
    other.RemoveGameDataCloud("udata");
    EXPECT_EQ(Load("udata"), Loaded(true, ""));
}

TEST_F(CloudTest, OnePlayerCannotReachAnothersRecords) {
    VL_AppHelper& helper = Launch(DeviceKind::Android, first);
    ASSERT_TRUE(app->SignIn(0));
    const std::string victim = helper.VL_UserID;
    const std::vector<DatabasePath> records{{"udata", victim}, {"pdata", victim, "old"}, {"rank", "board", victim}};
    for (const DatabasePath& path : records) ASSERT_TRUE(Write(path, R"({"val":1})"));

    ASSERT_TRUE(app->SignIn(1));
    const std::string self = helper.VL_UserID;
    // Besides the other player's records these are whole tables, whose writing would replace
    // everybody's, and elements that are empty or hold a slash, which must not be taken for
    // further levels of the path.
    const std::vector<DatabasePath> closed{{"udata", victim},
                                           {"udata", victim, "val"},
                                           {"udata"},
                                           {"rank"},
                                           {"pdata", victim},
                                           {"pdata", victim, "old"},
                                           {"pdata", victim, "new"},
                                           {"rank/board", self},
                                           {"udata", self + "/../" + victim},
                                           {"udata", self, "a/b"},
                                           {"udata", ""}};
    for (const DatabasePath& path : closed) {
        EXPECT_FALSE(Read(path).Ok()) << testing::PrintToString(path);
        EXPECT_FALSE(Write(path, "2")) << testing::PrintToString(path);
    }
    EXPECT_FALSE(Write({"rank", "board", victim}, "2"));
    EXPECT_FALSE(Write({"rank", "board"}, "{}"));
    EXPECT_THAT(Read({"rank", "board"}).value, HasSubstr(victim));
    helper.SignOut_CloudAuth();
    EXPECT_FALSE(Write({"pdata", "guest", "new"}, R"({"tid":"1"})")) << "nobody writes without a session";

    // The first player finds the records unchanged, so the refused writes left nothing behind.
    ASSERT_TRUE(app->SignIn(0));
    for (const DatabasePath& path : records) EXPECT_EQ(Read(path).value, R"({"val":1})");
}

TEST_F(CloudTest, OperatorReplacesABoardButReadsNoSave) {
    Launch(DeviceKind::Desktop, first);
    ASSERT_TRUE(app->SignInAsOperator());
    // By val the numbers run c 10, d 20, a 30, and a limit of 2 keeps the highest two, lowest
    // first: d, then a. The text value of b is left out.
    ASSERT_TRUE(Write({"rank", "board"}, R"({"a":{"val":30},"b":{"val":"x"},"c":{"val":10},"d":{"val":20}})"));
    EXPECT_EQ(Read({"rank", "board"}, {"val", 2}).value, R"({"d":{"val":20},"a":{"val":30}})");
    EXPECT_FALSE(Read({"udata", "a"}).Ok());
    EXPECT_FALSE(Write({"udata"}, "{}"));
}

TEST_F(CloudTest, PasswordsAreCheckedAndNoSecretIsLoggedOrStored) {
    std::string log;
    const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
    VL_AppHelper& helper = Launch(DeviceKind::Desktop, first);
    // A copy, because the secret in it is compared after the next launch has ended this helper.
    const VL_AppHelper_Setting settings = *helper.Settings;
    const auto create = [&](const std::string& mail) {
        return app->Ask<bool>([&](auto reply) { helper.CloudAuth_Editor_CreateAccount(mail, "open sesame", reply); });
    };
    EXPECT_FALSE(create(TestOperator.mail));
    // The apostrophe would end a quoted SQL string if the mail were pasted into a statement.
    EXPECT_TRUE(create("o'hara@example.com"));
    EXPECT_FALSE(app->Ask<bool>([&](auto reply) { helper.SignIn_Editor("o'hara@example.com", "sesame", reply); }));

    Launch(DeviceKind::Android, second);
    app->faults.Set(Service::Token, true);
    EXPECT_FALSE(app->SignIn());
    // Shows that the failing step was logged at all; otherwise finding no secret in the log would
    // prove little.
    EXPECT_THAT(log, HasSubstr("trying to get access token"));
    const std::string everything = log + *ReadFile(cloud / "cloud.sqlite");
    for (const std::string& secret : {std::string("sesame"), TestOperator.password, settings.ClientSecret})
        EXPECT_THAT(everything, Not(HasSubstr(secret)));
}

TEST_F(CloudTest, AppleTellsTheNameOnceAndThenSignsInWithoutAsking) {
    VL_AppHelper& helper = Launch(DeviceKind::Ios, first);
    // The frames let the request get under way before it is cancelled, and the cancelling must
    // still bring a reply.
    EXPECT_FALSE(app->Ask<bool>([&](auto reply) {
        helper.SignInApple(reply);
        app->game.RunFrames(3);
        app->platform.identity.Cancel();
    }));
    ASSERT_TRUE(app->SignIn(1));
    EXPECT_EQ(helper.VL_Nickname, "ValeRowan") << "family name first on a Korean device";
    // Emptied so that the name seen below can only have been filled in by the second sign-in.
    helper.VL_Nickname.clear();
    EXPECT_TRUE(app->Ask<bool>([&](auto reply) { helper.SignInApple(reply); }));
    EXPECT_EQ(helper.VL_Nickname, "ValeRowan");
}

TEST_F(CloudTest, StartGoesOnWithoutTheCloudAndEverythingStillAnswers) {
    // Not by Launch, which would start the app before the fault could be set.
    app.emplace(DeviceKind::Android, first, cloud);
    app->faults.Set(Service::Cloud, true);
    VL_AppHelper& helper = app->Start();
    EXPECT_TRUE(helper.LoadSdkComplete);
    EXPECT_NEAR(app->game.engine.time.game, 1.06, 0.05);
    EXPECT_FALSE(Preferences().Has("SENDSIGNUPEVENT"));
    EXPECT_EQ(Load("udata"), Loaded(false, "NONE_INIT"));
    EXPECT_FALSE(app->SignIn());
}

TEST_F(CloudTest, RemoteConfigurationLiesOverTheDefaultsAndWaitersOutlastAFailedFetch) {
    // Broken before the launch, so the first fetch fails and the waiter added below stays uncalled
    // until a later one succeeds.
    WriteFileAtomically(cloud / "remote_config.json", "{ broken");
    VL_AppHelper& helper = Launch(DeviceKind::Android, first);
    int calls = 0;
    helper.CallBackCompleteRemoteConfigFetch([&] { ++calls; });
    const auto refreshed = [&](const char* file) {
        WriteFileAtomically(cloud / "remote_config.json", file);
        EXPECT_LE(calls, 1);
        helper.RefreshRemoteConfig();
        app->game.RunFrames(3);
        return helper.GetRemoteConfig_String("rank_min_stage");
    };
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(refreshed(R"({"rank_min_stage": 7})"), "7");
    EXPECT_EQ(helper.GetRemoteConfig_String("rank_newbie_group"), "6");
    EXPECT_EQ(refreshed(R"({"rank_min_stage": "8"})"), "7") << "a phone caches";
    // Until now the same file still gave 7; twelve hours on, the kept values have aged out and the
    // 8 is fetched.
    app->game.now = app->game.now.PlusSeconds(12 * 3600);
    EXPECT_EQ(refreshed(R"({"rank_min_stage": "8"})"), "8");
    EXPECT_EQ(calls, 1);
}

}  // namespace

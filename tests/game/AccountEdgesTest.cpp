// The account at its edges: a link cut short, purchases on a second phone, a cloud copy that cannot be read, who may
// write what in the cloud, and a sign-in that answers after its screen has gone.
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/Prefs.h"
#include "platform/local/CloudFile.h"
#include "playerdata/AppDataMgr.h"
#include "services/VL_AppHelper.h"
#include "support/TestAccount.h"

namespace {

namespace fs = std::filesystem;
namespace prefs = AppDefines::constPrefKeys;

bool IsLinked() {
    return Preferences().GetInt(prefs::Login) == 1;
}

std::vector<CloudFile::Row> Rows(const TestCloud& cloud, const char* sql) {
    return CloudFile(cloud.folder.Path()).Run(sql);
}

// Unlinked, a purchase has no session to write its record with; linked, it goes under the account alone. The
// cloud's folder and file are kept from the computer's other users.
TEST(CloudRecords, OnlyTheOwnersSessionWritesAPurchaseRecordAndTheCloudIsTheOwnersAlone) {
    TestCloud cloud;
    TestGame game(Phone(cloud));
    game.EnterAt(300);
    const auto buyGems = [&] {
        game.Tap("OnClickMenuTab(4)");
        game.Tap("OnClickTab_Package");
        game.Tap("BtnClick_BuyPackGem1");
        ASSERT_TRUE(game.PayOnTheSheet());
        game.Tap("OnClickMenuTab(4)");
    };
    buyGems();
    game.Wait(1);
    EXPECT_THAT(Rows(cloud, "SELECT key FROM records WHERE collection = 'pdata'"), testing::IsEmpty());
    EXPECT_EQ(fs::status(cloud.folder.Path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(cloud.folder / "cloud.sqlite").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    game.Tap("BtnClick_Setting");
    ASSERT_EQ(AlertAfter(game, [&] { StartLink(game); }), "Signed in and saved to the cloud.");
    game.Tap("BtnClick_Close");
    buyGems();
    game.Wait(1);
    EXPECT_THAT(Rows(cloud, "SELECT key FROM records WHERE collection = 'pdata'"),
                testing::ElementsAre(testing::ElementsAre(Player().uid)));
}

// The chooser lies over every scene, so a player can still pick an account after a long absence took the settings
// away with the scene.
TEST(LateSignIn, AnAnswerWhoseScreenIsGoneChangesNothing) {
    TestCloud cloud;
    TestGame game({.cloudDir = cloud.folder.Path(), .language = SystemLanguage::English});
    game.EnterAt(300);
    const std::string userId = VL_AppHelper::Instance().VL_UserID;
    game.Tap("BtnClick_Setting");
    game.Tap("BtnClick_LoginGoogle");
    ASSERT_TRUE(game.WaitFor("SignIn_Choose(0)", 5));
    game.Away(11000);
    ASSERT_TRUE(game.WaitUntil([&] { return game.Scene() != AppDefines::constSceneName::Game; }, 5));
    game.Tap("SignIn_Choose(0)");
    ASSERT_TRUE(InGame(game));
    game.Wait(3);
    EXPECT_EQ(VL_AppHelper::Instance().VL_UserID, userId);
    EXPECT_THAT(Rows(cloud, "SELECT account FROM sessions"), testing::IsEmpty()) << "no session is left open";
    EXPECT_FALSE(IsLinked());
    EXPECT_FALSE(game.CanTap("BtnClick_Alert"));

    // The next link starts afresh, with nothing of the late one.
    if (game.WaitFor("BtnClick_Close", 5)) game.Tap("BtnClick_Close");  // the offline reward of the absence
    ASSERT_TRUE(game.WaitFor("BtnClick_Setting", 5)) << testing::PrintToString(game.TappableControls());
    game.Tap("BtnClick_Setting");
    EXPECT_EQ(AlertAfter(game, [&] { StartLink(game, 0); }), "Signed in and saved to the cloud.");
    EXPECT_TRUE(IsLinked());
}

}  // namespace

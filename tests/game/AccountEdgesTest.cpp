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

}  // namespace

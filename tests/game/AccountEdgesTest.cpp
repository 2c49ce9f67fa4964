// The account at its edges: a link cut short, purchases on a second phone, a cloud copy that cannot be read, who may
// write what in the cloud, and a sign-in that answers after its screen has gone.
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Pointer.h"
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

// Phone X linked the account at stage 300; phone Y, at stage 60, signs in to it and is offered both copies.
class ServerCopy : public testing::Test {
protected:
    void SetUp() override {
        account = LinkAt(x, 300);
        x.Close();
        y.emplace(Phone(cloud));
        y->EnterAt(60);
        y->Tap("BtnClick_Setting");
        StartLink(*y);
        ASSERT_TRUE(y->WaitFor("BtnClick_DataSelect_Server", 10));
    }

    // Whether X, started again, still plays the account rather than being told that another phone took it.
    bool XStillOwnsTheAccount() {
        x.Relaunch();
        const bool owns = InGame(x) && !x.WaitFor("BtnClick_Alert", 3) && IsLinked();
        return owns && Player().Max_Stage.Number() == 300;
    }

    TestCloud cloud;
    TestGame x{Phone(cloud)};
    std::optional<TestGame> y;  // Made once X is closed: one game runs at a time.
    std::string account;
};

TEST_F(ServerCopy, ADeviceRecordThatCannotBeWrittenTakesNothingAndMarksNothing) {
    x.expectsErrors = y->expectsErrors = true;  // Both hear the log of the failed write.
    y->SetOnline(false);
    EXPECT_EQ(AlertAfter(*y, [&] { y->Tap("BtnClick_DataSelect_Server"); }),
              "Sign-in failed.\nPlease try again shortly.");
    y->SetOnline(true);
    EXPECT_EQ(Player().Max_Stage.Number(), 60);
    EXPECT_NE(Player().uid, account);
    EXPECT_FALSE(IsLinked());

    y->Relaunch();
    ASSERT_TRUE(InGame(*y));
    EXPECT_FALSE(y->WaitFor("BtnClick_Alert", 3)) << "no word of another device";
    EXPECT_EQ(Player().Max_Stage.Number(), 60);
    EXPECT_FALSE(IsLinked());
    y->Close();
    EXPECT_TRUE(XStillOwnsTheAccount());
}

// The game closed a few frames after the tap on "Server": whatever landed, it landed together.
class ServerCopyThenClosed : public ServerCopy, public testing::WithParamInterface<int> {};

TEST_P(ServerCopyThenClosed, LeavesTheCopyTheLinkAndTheRecordAllOrNone) {
    y->Press("BtnClick_DataSelect_Server");
    Pointer::Get().QueueRelease(Pointer::Get().Position());
    y->RunFrames(GetParam());
    y->Close();
    y->Relaunch();
    ASSERT_TRUE(InGame(*y));
    EXPECT_FALSE(y->WaitFor("BtnClick_Alert", 3)) << "no word of another device";
    const bool took = IsLinked();
    EXPECT_EQ(Player().Max_Stage.Number(), took ? 300 : 60);
    EXPECT_EQ(Player().uid == account, took);
    y->Close();

    x.Relaunch();
    EXPECT_EQ(x.WaitFor("BtnClicked(true)", 10), took) << "X keeps the account unless Y took it";
}

INSTANTIATE_TEST_SUITE_P(Frames, ServerCopyThenClosed, testing::Range(0, 4));

// Phone A buys ad-free; the player's other phones share its store account.
class StoreAccount : public testing::Test {
protected:
    void BuyAdFree(TestGame& game) {
        game.Tap("OnClickMenuTab(4)");
        game.Tap("OnClickTab_Package");
        game.Tap("BtnClick_BuyNoAds");
        ASSERT_TRUE(game.PayOnTheSheet());
        ASSERT_TRUE(Player().IsAdFree());
        game.Tap("OnClickMenuTab(4)");
    }

    // The start grants or withdraws ad-free half a second after the store is up.
    bool AdFreeOnceTheStoreIsUp(TestGame& game) {
        game.Wait(3);
        return Player().IsAdFree();
    }

    TestCloud cloud;
};

TEST_F(StoreAccount, AdFreeFollowsTheServerCopyToASecondPhone) {
    TestGame a(Phone(cloud));
    a.EnterAt(300);
    BuyAdFree(a);
    a.Tap("BtnClick_Setting");
    ASSERT_EQ(AlertAfter(a, [&] { StartLink(a); }), "Signed in and saved to the cloud.");
    a.Close();

    TestGame b(Phone(cloud));
    b.EnterAt(60);
    b.Tap("BtnClick_Setting");
    StartLink(b);
    ASSERT_TRUE(b.WaitFor("BtnClick_DataSelect_Server", 10));
    AlertAfter(b, [&] { b.Tap("BtnClick_DataSelect_Server"); });
    ASSERT_TRUE(InGame(b));
    EXPECT_TRUE(AdFreeOnceTheStoreIsUp(b));
    b.Relaunch();
    ASSERT_TRUE(InGame(b));
    EXPECT_TRUE(AdFreeOnceTheStoreIsUp(b));
}

TEST_F(StoreAccount, RestoreOnASecondIphoneBringsBackAdFree) {
    {
        TestGame a(Phone(cloud, DeviceKind::Ios));
        a.EnterAt(300);
        BuyAdFree(a);
    }

    // Started offline, the second phone's start has no store to ask, so only the restore can tell.
    TestGame b(Phone(cloud, DeviceKind::Ios));
    b.expectsErrors = true;  // The remote configuration cannot be fetched.
    b.SetOnline(false);
    b.EnterAt(60);
    b.SetOnline(true);
    ASSERT_FALSE(AdFreeOnceTheStoreIsUp(b));
    b.Tap("BtnClick_Setting");
    b.Tap("BtnClick_Restore");
    b.Wait(2);
    EXPECT_TRUE(Player().IsAdFree());
    EXPECT_TRUE(VL_AppHelper::Instance().List_PendingPurchaseComplete.empty());
}

// An older build kept the ledger on the device, where the player's ad-free was bought.
TEST_F(StoreAccount, ALedgerKeptOnTheDeviceJoinsTheStoreAccounts) {
    TestGame game(Phone(cloud));
    WriteFileAtomically(game.dataDir / "services/store_ledger.json",
                        R"([{"product":"pd_ad_free","transaction":"TEST.0123456789abcdef","confirmed":true}])");
    game.EnterAt(300, [](PlayerData& player) { player.NoAds.Number(11836); });
    EXPECT_TRUE(AdFreeOnceTheStoreIsUp(game));
    game.Close();

    TestGame other(Phone(cloud));
    other.EnterAt(60);
    EXPECT_TRUE(AdFreeOnceTheStoreIsUp(other));
}

// Install X's copy in the cloud was damaged into a text; install Y, at stage 60, links the account.
class DamagedCloudCopy : public testing::TestWithParam<SystemLanguage> {
protected:
    void SetUp() override {
        account = LinkAt(x, 300);
        x.Close();
        CloudFile(cloud.folder.Path()).Run("UPDATE records SET json = ? WHERE collection = 'udata'", {Damaged});
        AppOptions options = Phone(cloud);
        options.language = GetParam();
        y.emplace(options);
        y->EnterAt(60);
        y->Tap("BtnClick_Setting");
        StartLink(*y);
    }

    static constexpr const char* Damaged = R"("eyJNYXhfU3RhZ2UiOnsiY2siOjMw")";
    TestCloud cloud;
    TestGame x{Phone(cloud)};
    std::optional<TestGame> y;  // Made once X is closed: one game runs at a time.
    std::string account;
};

TEST_P(DamagedCloudCopy, IsNamedAndCanBeReplacedByThisCopyWhileKeptAside) {
    ASSERT_TRUE(y->WaitFor("BtnClick_Confirm(true)", 10));
    y->ExpectReadable("the question about the damaged copy");
    y->Tap("BtnClick_Confirm(true)");
    ASSERT_TRUE(y->WaitFor("BtnClick_Alert", 10));
    y->Tap("BtnClick_Alert");
    EXPECT_TRUE(IsLinked());
    EXPECT_EQ(Player().uid, account);
    EXPECT_EQ(cloud.Players().at(account).Max_Stage.Number(), 60);
    const auto aside = Rows(cloud, "SELECT key, json FROM records WHERE collection = 'udata_unread'");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0][0], account);
    EXPECT_THAT(aside[0][1], testing::HasSubstr(Damaged)) << "kept as it was";
}

INSTANTIATE_TEST_SUITE_P(Languages, DamagedCloudCopy, testing::ValuesIn(AllLanguages));

TEST(DamagedCloudCopyEnglish, IsLeftAsItIsWhenThePlayerSaysNo) {
    TestCloud cloud;
    TestGame x(Phone(cloud));
    LinkAt(x, 300);
    x.Close();
    TestGame y(Phone(cloud));
    // Cut off in the middle, so it is not even JSON.
    CloudFile(cloud.folder.Path())
        .Run(R"(UPDATE records SET json = '{"Max_Stage":{"ck":30' WHERE collection = 'udata')");
    y.EnterAt(60);
    y.Tap("BtnClick_Setting");
    StartLink(y);
    ASSERT_TRUE(y.WaitFor("BtnClick_Confirm(false)", 10));
    EXPECT_TRUE(y.ShowsText("Your cloud save can't be read."));
    EXPECT_EQ(AlertAfter(y, [&] { y.Tap("BtnClick_Confirm(false)"); }), "Sign-in was cancelled.");
    EXPECT_FALSE(IsLinked());
    EXPECT_EQ(Rows(cloud, "SELECT json FROM records WHERE collection = 'udata'").at(0).at(0),
              R"({"Max_Stage":{"ck":30)");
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

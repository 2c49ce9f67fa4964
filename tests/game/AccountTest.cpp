// The account in the whole game: two installs on one cloud, the deletion, every cloud step made to fail, and a paid
// purchase that the game never confirmed.
#include <filesystem>

#include <gmock/gmock.h>

#include "battle/InGameUiMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "playerdata/AppDataMgr.h"
#include "services/VL_AppHelper.h"
#include "support/TestAccount.h"
#include "tables/TableDataMgr.h"

namespace {

namespace scene = AppDefines::constSceneName;
namespace prefs = AppDefines::constPrefKeys;

// A plain function without arguments, so it can also be handed to WaitUntil as the condition.
bool Veiled() {
    return Frame().Pan_Loading->IsActive();
}

// From the title into the game as a new player, who agrees first.
bool StartsAsNewPlayer(TestGame& game, const std::string& account) {
    // Either the game scene or the agreement may come first, so the wait accepts both and the tap
    // below is an attempt, not a demand.
    game.WaitUntil([&] { return game.Scene() == scene::Game || game.CanTap("BtnClick_AgreePrivacy"); }, 20);
    game.TryTap("BtnClick_AgreePrivacy");
    // Stage 1 alone would not do: the player must also have another uid than the account that was
    // wiped or deleted.
    return InGame(game) && Player().uid != account && Player().Max_Stage.Number() == 1;
}

// Follows one account from the first phone to the second: linked at stage 500, taken over by a
// phone at stage 200, and then wiped from the first phone at its next start.
TEST(Account, TwoInstallsShareOneAccountAndTheOneLeftBehindIsWiped) {
    TestCloud cloud;
    TestGame first(Phone(cloud));
    first.EnterAt(500);
    first.Tap("BtnClick_Setting");
    EXPECT_EQ(AlertAfter(first, [&] { StartLink(first); }), "Signed in and saved to the cloud.");
    EXPECT_EQ(AlertAfter(first, [&] { first.Tap("BtnClick_SaveCloud"); }), "Saved to the cloud.");
    // Read before the close, since Player() belongs to the game that is running.
    const std::string account = Player().uid;
    first.Close();

    TestGame second(Phone(cloud));
    second.EnterAt(200);
    second.Tap("BtnClick_Setting");
    StartLink(second);
    // The choice between the two copies appears because the cloud already holds one for this
    // account.
    ASSERT_TRUE(second.WaitFor("BtnClick_DataSelect_Server", 10));
    EXPECT_TRUE(second.ShowsText("Server: Stage " + Tables().GetStageName(500)));
    EXPECT_TRUE(second.ShowsText("Local: Stage " + Tables().GetStageName(200)));
    EXPECT_EQ(AlertAfter(second, [&] { second.Tap("BtnClick_DataSelect_Server"); }),
              "Signed in and loaded from the cloud.\nThe game will restart.");
    ASSERT_TRUE(InGame(second));
    EXPECT_EQ(Player().Max_Stage.Number(), 500) << "it restarted with the server copy";
    // Taking the server copy brings the account's uid along with its stage, so both phones now
    // carry the same uid.
    EXPECT_EQ(Player().uid, account);
    EXPECT_EQ(Preferences().GetInt(prefs::Login), 1);
    second.Close();

    // Its start checks whose the account is, before the game scene.
    first.Relaunch();
    ASSERT_TRUE(first.WaitFor("BtnClicked(true)", 20));
    EXPECT_TRUE(first.ShowsText("You signed in on another device. The game will reset and close."));
    first.Tap("BtnClicked(true)");
    EXPECT_FALSE(first.IsRunning());
    // The wipe must stay on the phone. The second install still plays this account.
    EXPECT_EQ(cloud.Players().at(account).Max_Stage.Number(), 500) << "the cloud copy is unharmed";

    first.Relaunch();
    EXPECT_TRUE(StartsAsNewPlayer(first, account));
    // If the login mark outlived the wipe, the new player would pass for the linked account.
    EXPECT_NE(Preferences().GetInt(prefs::Login), 1);
}

// Each person who links on a desktop has an account of their own, also when two installs share the cloud.
TEST(Account, TwoDesktopInstallsOnOneCloudLinkTwoAccounts) {
    TestCloud cloud;
    // No platform is named here, unlike the phones of the other tests, which share one account.
    const AppOptions desktop{.cloudDir = cloud.folder.Path(), .language = SystemLanguage::English};
    TestGame first(desktop);
    first.EnterAt(500);
    first.Tap("BtnClick_Setting");
    EXPECT_EQ(AlertAfter(first, [&] { StartLink(first, 0); }), "Signed in and saved to the cloud.");
    const std::string firstAccount = Player().uid;
    first.Close();

    TestGame second(desktop);
    second.EnterAt(200);
    second.Tap("BtnClick_Setting");
    // The different index leads to another person. The alert comes straight away, without the
    // choice between two copies that a shared account would bring.
    EXPECT_EQ(AlertAfter(second, [&] { StartLink(second, 1); }), "Signed in and saved to the cloud.")
        << "no copy of another player is offered";
    EXPECT_NE(Player().uid, firstAccount);
    second.Close();

    // Had the second link landed on the first account, this start would ask about the other
    // device, as in the test above, and would not reach the game.
    first.Relaunch();
    ASSERT_TRUE(InGame(first));
    EXPECT_EQ(Player().Max_Stage.Number(), 500) << "not wiped";
    EXPECT_EQ(Player().uid, firstAccount);
    EXPECT_EQ(cloud.Players().size(), 2u);
}

// The phone's Apple ID was changed since the link, so the start's quick login finds nobody and the full one asks.
TEST(Account, AnotherAccountChosenAtTheStartEndsTheLinkAndLeavesBothCopiesAlone) {
    TestCloud cloud;
    TestGame game({.cloudDir = cloud.folder.Path(), .platform = DeviceKind::Ios, .language = SystemLanguage::English});
    game.EnterAt(500);
    game.Tap("BtnClick_Setting");
    // Linked with account 1. The start below picks account 0, so the answer does not match the
    // link.
    ASSERT_EQ(AlertAfter(game, [&] { StartLink(game, 1); }), "Signed in and saved to the cloud.");
    const std::string account = Player().uid;
    game.Close();

    // Removed while the game is closed, so that the next start finds the quick login's account
    // missing.
    std::filesystem::remove(game.dataDir.Path() / "services" / "apple_account.json");
    game.Relaunch();
    ASSERT_TRUE(game.WaitFor("SignIn_Choose(0)", 20));
    game.Tap("SignIn_Choose(0)");
    ASSERT_TRUE(InGame(game));
    game.Wait(2);
    EXPECT_NE(Preferences().GetInt(prefs::Login), 1);
    game.Tap("BtnClick_Setting");
    // The login button can be tapped only if the settings show the account as unlinked.
    EXPECT_TRUE(game.CanTap("BtnClick_LoginGoogle")) << "the settings offer to link again";
    game.Close();

    // A start that read the linked account's records without its session would log the refusal.
    game.Relaunch();
    ASSERT_TRUE(InGame(game));
    // Leaves time for such an error to be logged. Unlike the tests with failing services, this one
    // does not set expectsErrors.
    game.Wait(5);
    // The link has ended, but the save keeps the uid and the stage it had, so the player loses no
    // progress.
    EXPECT_EQ(Player().uid, account);
    EXPECT_EQ(Player().Max_Stage.Number(), 500);
    const auto players = cloud.Players();
    ASSERT_EQ(players.size(), 1u) << "nothing was written for the other account";
    EXPECT_EQ(players.begin()->first, account);
}

TEST(Account, ADeletedAccountStaysDeletedAndTheNextStartIsANewPlayer) {
    TestCloud cloud;
    TestGame game(Phone(cloud));
    game.EnterAt(500);
    game.Tap("BtnClick_Setting");
    // The link is only the setting here, so its alert goes unchecked; other tests compare its
    // text.
    AlertAfter(game, [&] { StartLink(game); });
    const std::string account = Player().uid;
    game.Tap("BtnClick_DeleteAccount");
    // The button has to be held until a countdown runs out, and six seconds outlast it.
    EXPECT_EQ(AlertAfter(game, [&] { game.Hold("BtnClickOn_DelAccount", 6); }),
              "Your account has been deleted.\nThe game will now close.");
    EXPECT_FALSE(game.IsRunning());
    EXPECT_FALSE(cloud.Players().contains(account));

    // The argument is the time the game stays closed, in seconds: here a minute, and two hours in
    // the test of the lost save.
    game.Relaunch(60);
    EXPECT_TRUE(StartsAsNewPlayer(game, account));
    EXPECT_NE(Preferences().GetInt(prefs::Login), 1);
    // Asked again after the new start, because a first save by the new player must not bring the
    // deleted record back.
    EXPECT_FALSE(cloud.Players().contains(account));
}

TEST(Account, ALostSaveStartsANewPlayerWhoLeavesTheCloudCopyAloneUntilLinkedAgain) {
    TestCloud cloud;
    TestGame game(Phone(cloud));
    const std::string account = LinkAt(game, 85);
    game.Close();
    // Only the save goes. The preferences stay, and with them the mark of the link, which this
    // start has to drop.
    std::filesystem::remove(game.dataDir.Path() / "Data_Player.dat");

    // Two hours on, the new player's first save is due for the hourly backup.
    game.Relaunch(2 * 3600);
    game.WaitUntil([&] { return game.Scene() == scene::Game || game.CanTap("BtnClick_AgreePrivacy"); }, 20);
    game.TryTap("BtnClick_AgreePrivacy");
    ASSERT_TRUE(InGame(game));
    ASSERT_EQ(Player().Max_Stage.Number(), 1);
    EXPECT_NE(Preferences().GetInt(prefs::Login), 1);
    game.Wait(2);
    // A backup by the new player would have put stage 1 over the 85.
    EXPECT_EQ(cloud.Players().at(account).Max_Stage.Number(), 85);

    game.Tap("BtnClick_Setting");
    // Linking again finds the old copy and offers it, so the lost progress comes back by the
    // player's own choice.
    StartLink(game);
    ASSERT_TRUE(game.WaitFor("BtnClick_DataSelect_Server", 10));
    EXPECT_TRUE(game.ShowsText("Server: Stage " + Tables().GetStageName(85)));
    AlertAfter(game, [&] { game.Tap("BtnClick_DataSelect_Server"); });
    ASSERT_TRUE(InGame(game));
    EXPECT_EQ(Player().Max_Stage.Number(), 85);
    EXPECT_EQ(Player().uid, account);
}

// A clock once set a day forward stamped the last backup in the future.
TEST(Account, ABackupStampInTheFutureCountsAsDue) {
    TestCloud cloud;
    TestGame game(Phone(cloud));
    const std::string account = LinkAt(game, 40);
    // Counted from this stamp, the time since the last backup is minus one day, so a plain wait
    // for an hour to pass would last 25 hours.
    Preferences().SetString(prefs::CheckSaveCloudDate, LocalNow().PlusSeconds(86400).Text());
    // The link saved stage 40, so a 310 in the cloud can only come from a backup made after this
    // line.
    Player().Max_Stage.Number(310);
    game.Wait(20);
    EXPECT_EQ(cloud.Players().at(account).Max_Stage.Number(), 310);
    // Comparing the texts compares the times, because the form runs from year to second with fixed
    // widths.
    EXPECT_LE(Preferences().GetString(prefs::CheckSaveCloudDate), LocalNow().Text()) << "stamped again at the backup";
}

// The offline-reward notices still to come, as the journal of the local notifications tells them. Every start and
// resume cancels them all, and every pause schedules one.
int NoticesLeft(const TestGame& game) {
    // Reads the journal from top to bottom, as the device would have lived it. A cancel, a notice,
    // a cancel and two notices leave 2: the second cancel wipes out the first notice.
    int left = 0;
    // Without a journal the text is empty, and the count is 0.
    std::istringstream lines(ReadFile(game.dataDir / "services/notifications.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // A line that is not JSON becomes an empty value with neither key, so it changes nothing.
        const Json entry = Json::Parse(line).value_or(Json());
        if (entry.Has("cancel_all")) left = 0;
        if (entry.Has("fire_time")) ++left;
    }
    return left;
}

// The quit confirmed from the end-game question records the departure, and the close that follows it does not again.
TEST(Account, AQuitFromTheEndGameQuestionSchedulesOneNotice) {
    TestCloud cloud;
    TestGame game(Phone(cloud));
    game.EnterAt(500);
    game.Back();
    game.Tap("BtnClick_EndGame(true)");
    EXPECT_FALSE(game.IsRunning());
    // The start cancelled whatever was there, and the quit adds one. A departure recorded twice
    // would give 2.
    EXPECT_EQ(NoticesLeft(game), 1);
}

// A linked phone player holding the deletion's button down; answers the account.
std::string HoldTheDeletion(TestGame& game) {
    game.EnterAt(500);
    game.Tap("BtnClick_Setting");
    AlertAfter(game, [&] { StartLink(game); });
    // Read after the link and before the press, while the player still has the account's uid.
    const std::string account = Player().uid;
    game.Tap("BtnClick_DeleteAccount");
    // Pressed and not let go: the caller decides when to call Release, and so whether the
    // countdown runs through.
    game.Press("BtnClickOn_DelAccount");
    return account;
}

TEST(Account, ASecondPressDuringTheDeletionChangesNothingAndTheDeletedAccountLeavesNothingBehind) {
    TestCloud cloud;
    TestGame game(Phone(cloud));
    const std::string account = HoldTheDeletion(game);
    // The veil goes up once the countdown is over and the deletion has begun. The second press
    // must fall after that moment, or it would only restart the hold.
    ASSERT_TRUE(game.WaitUntil(Veiled, 6));
    game.Release();
    game.Tap("BtnClickOn_DelAccount");  // The dialog lies over the veil.

    ASSERT_TRUE(game.WaitFor("BtnClick_Alert", 10));
    // Long enough for a second deletion, had the tap begun one, to show up as another alert or as
    // a file written again.
    game.Wait(8);
    EXPECT_EQ(game.TextOf("lbl_alert"), "Your account has been deleted.\nThe game will now close.");
    EXPECT_FALSE(cloud.Players().contains(account));
    const auto wiped = [&] {
        // The preferences must be exactly the empty object, so a single key written after the wipe
        // would show.
        return ReadFile(game.dataDir / "preferences.json") == "{}" && !exists(game.dataDir / "Data_Player.dat");
    };
    EXPECT_TRUE(wiped()) << "nothing is written after the wipe";
    game.Tap("BtnClick_Alert");
    EXPECT_FALSE(game.IsRunning()) << "the alert quits";
    // Checked again because quitting is one more moment at which the game could save.
    EXPECT_TRUE(wiped());
    EXPECT_EQ(NoticesLeft(game), 0) << "no notice for the deleted account";
}

TEST(Account, TheDeletionCountdownEndsWithItsPanel) {
    TestCloud cloud;
    TestGame game(Phone(cloud));
    const std::string account = HoldTheDeletion(game);
    game.Wait(1);
    game.Back();  // closes the settings behind the panel
    game.Back();  // asks whether to end the game, in the panel's place
    ASSERT_TRUE(game.CanTap("BtnClick_EndGame(false)"));
    // With the second before it, this makes seven, more than the countdown needs. The button is
    // still held, so the closed panel alone must have stopped it.
    game.Wait(6);
    EXPECT_FALSE(Veiled());
    // Let go only now, so that the release cannot be what ended the countdown.
    game.Release();
    game.Tap("BtnClick_EndGame(false)");
    game.Wait(2);
    // Answering the question must set time going again, or the game would stand still behind a
    // closed dialog.
    EXPECT_GT(TimeScale(), 0);
    EXPECT_TRUE(cloud.Players().contains(account)) << "nothing was deleted";
    EXPECT_EQ(Preferences().GetInt(prefs::Login), 1);
}

// What the player is doing when a service fails. CloudSteps::Try turns each value into taps.
enum class Step { Link, Save, Deletion };

// One case: the step to try, the service that fails during it, and the name that appears in the
// test's name.
struct Failing {
    const char* name;
    Step step;
    Service service;
};

// GoogleTest finds this through the argument's namespace and prints the case by its name instead
// of as raw bytes.
void PrintTo(const Failing& failing, std::ostream* out) {
    *out << failing.name;
}

// After each failed step the veil is down, time runs, and the save on the device and the copy in the cloud are as
// they were.
class CloudSteps : public testing::TestWithParam<Failing> {
protected:
    void SetUp() override {
        // The failing services make the game log errors, which would otherwise count against the
        // test.
        game.expectsErrors = true;
        game.EnterAt(500);
        game.Tap("BtnClick_Setting");
    }

    // Performs the step from the open settings and answers the text of the alert that ends it, the
    // same way for a success and for a failure.
    std::string Try(Step step) {
        switch (step) {
            case Step::Link: return AlertAfter(game, [&] { StartLink(game); });
            case Step::Save: return AlertAfter(game, [&] { game.Tap("BtnClick_SaveCloud"); });
            case Step::Deletion:
                game.Tap("BtnClick_DeleteAccount");
                return AlertAfter(game, [&] { game.Hold("BtnClickOn_DelAccount", 6); });
        }
        // Every Step returns above, so this serves only a value outside the enum.
        return "";
    }

    // Declared before the game, which is built on this cloud and must be gone before it.
    TestCloud cloud;
    TestGame game{Phone(cloud)};
};

TEST_P(CloudSteps, NoFailureLosesDataOrLeavesTheGameStopped) {
    const Failing& failing = GetParam();
    std::string account;
    // Saving and deleting need a linked account, so the link is made first, while the services
    // still work.
    if (failing.step != Step::Link) {
        ASSERT_EQ(Try(Step::Link), "Signed in and saved to the cloud.");
        account = Player().uid;
        // Now the phone is at 520 and the cloud at 500, so the two copies can be told apart.
        Player().Max_Stage.Number(520);
    }
    game.SetFailing(failing.service, true);
    const std::string alert = Try(failing.step);
    EXPECT_THAT(alert, testing::AnyOf(testing::HasSubstr("failed"), testing::HasSubstr("try again"))) << alert;
    EXPECT_FALSE(Veiled());
    EXPECT_GT(TimeScale(), 0);
    ASSERT_TRUE(game.IsRunning());
    // A failed link must leave no mark, while a failed save or deletion must leave the existing
    // link as it was.
    EXPECT_EQ(Preferences().GetInt(prefs::Login), failing.step == Step::Link ? 0 : 1);

    // Repaired before the restart, so that what is found there is the work of the failed step and
    // not of a new failure.
    game.SetFailing(failing.service, false);
    // Taken from the running game after the failure: 500 for a link, 520 for the other steps. The
    // restart has to read the same from the save.
    const int stage = Player().Max_Stage.Number();
    game.Relaunch();
    ASSERT_TRUE(InGame(game));
    EXPECT_EQ(Player().Max_Stage.Number(), stage) << "the save on the device";
    if (failing.step != Step::Link) {
        // At least 500, since the 520 may have reached the cloud by now. If the copy were gone,
        // at() would throw and fail the test, which is what matters after a failed deletion.
        EXPECT_GE(cloud.Players().at(account).Max_Stage.Number(), 500) << "the cloud copy";
    }
}

// Each row breaks a single service, and deletion has two rows because it both writes to the
// database and removes from it. The names become the last part of the test names, so they must be
// unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Services, CloudSteps,
                         testing::Values(Failing{"link_sign_in", Step::Link, Service::SignIn},
                                         Failing{"link_read", Step::Link, Service::DatabaseRead},
                                         Failing{"link_write", Step::Link, Service::DatabaseWrite},
                                         Failing{"link_offline", Step::Link, Service::Cloud},
                                         Failing{"save_read", Step::Save, Service::DatabaseRead},
                                         Failing{"save_write", Step::Save, Service::DatabaseWrite},
                                         Failing{"deletion_copy", Step::Deletion, Service::DatabaseWrite},
                                         Failing{"deletion_remove", Step::Deletion, Service::DatabaseRemove}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Account, APaidPurchaseNeverConfirmedIsGrantedFromTheSettingsOnce) {
    TestCloud cloud;
    TestGame game(Phone(cloud));
    game.EnterAt(500);
    // Taken before the purchase, so the later checks count only what the purchase adds.
    const int64_t keys = Player().Key.Number();
    game.Tap("OnClickMenuTab(4)");
    game.Tap("OnClickTab_Limited");
    game.Tap("BtnClick_BuyLimitedPackKey");
    // The money is paid, but the game closes before it hears so, leaving the purchase unconfirmed
    // at the store.
    ASSERT_TRUE(game.PayAndCloseBeforeTheAnswer());

    game.Relaunch(60);
    ASSERT_TRUE(InGame(game));
    // Gives the store time to come up and report the open purchase.
    game.Wait(3);
    // The start lists the purchase but does not grant it. Keys given here would be given a second
    // time from the settings.
    ASSERT_EQ(Player().Key.Number(), keys) << "nothing was granted before the app was closed";
    ASSERT_THAT(VL_AppHelper::Instance().List_PendingPurchaseComplete, testing::ElementsAre("pd_limited_key"));
    game.Tap("BtnClick_Setting");
    EXPECT_THAT(AlertAfter(game, [&] { game.Tap("BtnClick_PurchaseFailed"); }), testing::HasSubstr("100 keys"));
    EXPECT_EQ(Player().Key.Number(), keys + 100);
    game.Wait(2);
    // With nothing left to grant, the button must go, or another tap could ask for the same
    // purchase.
    EXPECT_FALSE(game.CanTap("BtnClick_PurchaseFailed"));

    // Only a new start shows whether the purchase was confirmed to the store: an unconfirmed one
    // would be back in the pending list.
    game.Relaunch(60);
    ASSERT_TRUE(InGame(game));
    game.Wait(3);
    EXPECT_TRUE(VL_AppHelper::Instance().List_PendingPurchaseComplete.empty());
    EXPECT_EQ(Player().Key.Number(), keys + 100) << "granted once";
}

}  // namespace

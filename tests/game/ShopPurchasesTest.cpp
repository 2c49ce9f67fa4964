// The shop's summons, store products and free offers, bought in the whole game on both phones through the test
// store's and the test ads' own sheets.
#include <gmock/gmock.h>

#include "battle/InGameMgr.h"
#include "engine/core/Files.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppUtil.h"
#include "screens/shop/SummonKind.h"
#include "services/VL_AppHelper.h"
#include "support/TestGame.h"

namespace {

using testing::IsEmpty;

// One row for each thing the tests buy. The tab and button are control names handed to the
// driver's Tap, and held is a plain function pointer, so the lambdas in the table can capture
// nothing and read the current player whenever they are called. Tests compare two readings of
// held, never a total, because the player already owns some of these things.
struct Product {
    const char* id;
    const char* tab;
    const char* button;
    // What the player holds of the product's grant.
    int64_t (*held)();
    int64_t amount;
    // True where dismissing the purchase alert opens a summon result that has a close button of
    // its own; CloseAlert waits for it.
    bool showsSummons = false;
};

// The order of the rows matters, because tests pick some by index: 1 is the soul pack, 3 the keys
// and 9 the ad removal. A row inserted above these shifts them. The ad removal also stays last
// because it brings blessings that pay AP, which could upset the exact count of 300 for the AP
// pack.
const Product Products[] = {
    {"pd_limited_skill_myth", "OnClickTab_Limited", "BtnClick_BuyLimitedPackSkill",
     [] { return int64_t{Player().Acc_GachaSkill.Number()}; }, 30, true},
    {"pd_limited_soul_myth", "OnClickTab_Limited", "BtnClick_BuyLimitedPackSoul",
     [] { return int64_t{Player().Acc_GachaSoul.Number()}; }, 30, true},
    {"pd_limited_stone", "OnClickTab_Limited", "BtnClick_BuyLimitedPackStone", [] { return Player().Stone.Number(); },
     100'000},
    {"pd_limited_key", "OnClickTab_Limited", "BtnClick_BuyLimitedPackKey",
     [] { return int64_t{Player().Key.Number()}; }, 100},
    {"pd_limited_ap", "OnClickTab_Limited", "BtnClick_BuyLimitedPackAP", [] { return int64_t{Player().AP.Number()}; },
     300},
    {"pd_package_gem1_one", "OnClickTab_Package", "BtnClick_BuyLimitedPackGem1", [] { return Player().Gem.Number(); },
     80'000},
    {"pd_package_gem1", "OnClickTab_Package", "BtnClick_BuyPackGem1", [] { return Player().Gem.Number(); }, 50'000},
    {"pd_package_gem2_one", "OnClickTab_Package", "BtnClick_BuyLimitedPackGem2", [] { return Player().Gem.Number(); },
     500'000},
    {"pd_package_gem2", "OnClickTab_Package", "BtnClick_BuyPackGem2", [] { return Player().Gem.Number(); }, 300'000},
    {"pd_ad_free", "OnClickTab_Package", "BtnClick_BuyNoAds", [] { return int64_t{Player().IsAdFree()}; }, 1},
};

// Reads the player back from disk, not from memory. The value() call throws when the file does not
// parse, so a damaged save fails the test instead of passing for an empty player. The default is
// the ordinary save; the flushed-save test passes the other name.
PlayerData SavedPlayer(const char* name = AppDefines::constTablePath::Data_Player) {
    return PlayerData::FromJson(AppUtil::LoadEncryptFile(name)).value();
}

// What the shop takes and gives.
std::string Holdings(const PlayerData& player) {
    // Adds up copies, not rows, so a summon that only repeats an owned item still changes the sum:
    // two items with 3 and 4 copies count 7, and one more copy makes 8.
    const auto copies = [](const std::vector<HaveItemInfo>& owned) {
        int64_t count = 0;
        for (const HaveItemInfo& item : owned) count += item.have_acc.Number();
        return count;
    };
    // One string holds all the amounts, so a failed comparison of disk and memory prints both
    // sides in full and shows which amount differs.
    return fmt::format("gems {}, AP {}, stones {}, keys {}, summons {} and {}, copies {} and {}", player.Gem.Number(),
                       player.AP.Number(), player.Stone.Number(), player.Key.Number(), player.Acc_GachaSoul.Number(),
                       player.Acc_GachaSkill.Number(), copies(player.List_Mob), copies(player.List_Skill));
}

// A purchase stays in this list until it is confirmed, so the tests take an empty list to mean
// that nothing is left to confirm.
const std::vector<std::string>& Pending() {
    return VL_AppHelper::Instance().List_PendingPurchaseComplete;
}

class Shop : public testing::TestWithParam<DeviceKind> {
protected:
    void SetUp() override {
        // Each test begins as a stage 2400 player with the shop already open. A test that
        // relaunches the game has to open the shop again itself.
        game.EnterAt(2400);
        game.Tap("OnClickMenuTab(4)");
    }

    // Up to the store's sheet, which is answered with `sheetButton`.
    void Order(const Product& product, std::string_view sheetButton) {
        // The tab is tapped for every order, so products can be bought in any sequence whatever
        // tab the last one left open.
        game.Tap(product.tab);
        game.Tap(product.button);
        ASSERT_TRUE(game.WaitFor("Store_Buy", 3)) << product.id;
        game.Tap(sheetButton);
        // Paying and cancelling both end in this alert. It is left open so that the caller can
        // read its text before closing it.
        ASSERT_TRUE(game.WaitFor("BtnClick_Alert", 3)) << product.id;
    }

    void CloseAlert(const Product& product) {
        game.Tap("BtnClick_Alert");
        if (product.showsSummons) {
            ASSERT_TRUE(game.WaitFor("BtnClick_Close", 3)) << product.id << " shows its summons";
            game.Tap("BtnClick_Close");
        }
    }

    // A watched ad answers true only after its countdown; this one is closed before.
    void CloseAdEarly(std::string_view offer) {
        game.Tap("OnClickTab_Package");
        // The offer is tapped only once a reward ad is ready, since without one there would be no
        // ad sheet to close.
        ASSERT_TRUE(game.WaitUntil([] { return VL_AppHelper::Instance().isRewardAdsAble(0); }, 10));
        game.Tap(offer);
        ASSERT_TRUE(game.WaitFor("Ad_Close", 3));
        game.Wait(1);
        game.Tap("Ad_Close");
        // Gives the game time to act on the ad's answer; a reward paid a few frames late would
        // otherwise slip past the caller's checks.
        game.Wait(1);
    }

    TestGame game{{.platform = GetParam(), .language = SystemLanguage::English}};
};

TEST_P(Shop, EachProductIsGrantedOnceAndConfirmed) {
    for (const Product& product : Products) {
        const int64_t before = product.held();
        Order(product, "Store_Buy");
        EXPECT_TRUE(game.ShowsText("Purchase complete.")) << product.id;
        CloseAlert(product);
        // Read after the alert and any summon result are closed. For the keys, 40 before must be
        // 140 now.
        EXPECT_EQ(product.held() - before, product.amount) << product.id;
        EXPECT_THAT(Pending(), IsEmpty()) << product.id << " is confirmed";
    }
    // The last row leaves the package tab open, which both of these checks need. The first button
    // would also be untappable on another tab, so the second check proves that the right tab is
    // showing.
    EXPECT_FALSE(game.CanTap("BtnClick_BuyLimitedPackGem1")) << "a first purchase is offered once";
    EXPECT_TRUE(game.CanTap("BtnClick_BuyPackGem1"));

    std::map<std::string, int64_t> held;
    for (const Product& product : Products) held[product.id] = product.held();
    game.Relaunch(60);
    game.Wait(5);
    // The bound is the product's amount and not zero: AP may have grown by up to 299 since the
    // snapshot, but a second grant of 300 would fail.
    for (const Product& product : Products) {
        // The ad removal's blessings go on paying their bit of AP.
        EXPECT_LT(product.held() - held[product.id], product.amount) << product.id << " is not granted again";
        // The ad removal is not entered in List_Purchase, while the other products appear there
        // exactly once. The string_view makes this a comparison of text, not of pointers.
        const int entries = product.id == std::string_view("pd_ad_free") ? 0 : 1;
        EXPECT_EQ(std::ranges::count(Player().List_Purchase, product.id), entries) << product.id;
    }
}

TEST_P(Shop, ACancelledPurchaseAndAnAdClosedEarlyGiveNothing) {
    const std::string before = Player().ToJson();
    for (const Product& product : {Products[3], Products[9]}) {
        Order(product, "Store_Cancel");
        EXPECT_TRUE(game.ShowsText("The purchase failed.")) << product.id;
        game.Tap("BtnClick_Alert");
    }
    EXPECT_THAT(Pending(), IsEmpty());

    // Taken after the two cancelled orders, so these three amounts speak for the ads alone. The
    // orders are judged by the pending list, the ad-free mark and List_Purchase.
    const int64_t gems = Player().Gem.Number(), keys = Player().Key.Number(), ap = Player().AP.Number();
    CloseAdEarly("BtnClick_GemAD(0)");
    CloseAdEarly("BtnClick_KeyAD(0)");
    EXPECT_EQ(Player().Gem.Number(), gems);
    EXPECT_EQ(Player().Key.Number(), keys);
    EXPECT_EQ(Player().AP.Number(), ap);
    // An ad closed early must not use up one of the day's offers either.
    EXPECT_EQ(Player().Cnt_DayGemAD.Number(), 0);
    EXPECT_EQ(Player().Cnt_DayKeyAD.Number(), 0);
    EXPECT_FALSE(Player().IsAdFree());
    EXPECT_TRUE(Player().List_Purchase.empty()) << before;
}

TEST_P(Shop, TheAdRemovalKeepsTheBlessingsAndFastPlayOn) {
    EXPECT_FALSE(Battle().Bless_Gold && Battle().Bless_ATK) << "the veteran's blessings have run out";
    Order(Products[9], "Store_Buy");
    CloseAlert(Products[9]);
    game.Wait(2);
    // Both blessings and the faster clock must hold at once. The value 1.5 is exact in binary, so
    // comparing with == is sound here.
    const auto boosted = [] { return Battle().Bless_Gold && Battle().Bless_ATK && TimeScale() == 1.5f; };
    EXPECT_TRUE(boosted());
    EXPECT_TRUE(game.CanTap("BtnClick_GotNoAds"));

    game.Away(2 * 3600);
    game.Relaunch(4 * 3600);
    game.Wait(8);
    EXPECT_TRUE(boosted()) << "they last across a long absence and a restart";
}

// At every start the store's receipt decides: ad-free without one is withdrawn, and a lost grant is made again.
TEST_P(Shop, TheStartUpFollowsTheStoreOnTheAdRemoval) {
    // Writes the mark straight into the save, restarts a minute later and answers with the mark as
    // the start-up left it. The results below cover three cases: 5000 without a receipt becomes 0,
    // 50 with a receipt stays 50, and 0 with a receipt is granted anew.
    const auto restartWith = [&](int noAds) {
        Player().NoAds.Number(noAds);
        AppData().SavePlayerData_NoLog();
        game.Relaunch(60);
        game.Wait(5);
        return Player().NoAds.Number();
    };
    EXPECT_EQ(restartWith(5000), 0) << "no receipt";
    EXPECT_EQ(SavedPlayer().NoAds.Number(), 0) << "the withdrawal is saved";

    // The store takes the payment, and the app is gone before it hears back: the next start grants and confirms it.
    game.Tap("OnClickMenuTab(4)");
    // Order is not used here because it waits for the alert, which cannot come when the app closes
    // before the store's answer.
    game.Tap(Products[9].tab);
    game.Tap(Products[9].button);
    ASSERT_TRUE(game.PayAndCloseBeforeTheAnswer());
    game.Relaunch(60);
    game.Wait(5);
    EXPECT_TRUE(Player().IsAdFree());
    EXPECT_THAT(Pending(), IsEmpty());

    EXPECT_EQ(restartWith(50), 50) << "only a player without any mark is granted again";
    EXPECT_GT(restartWith(0), 100);
    EXPECT_THAT(Pending(), IsEmpty());
}

// A summon or a pack is one change to the player: its price and all that it gives reach the disk together, in one
// flushed save, so that a power cut can neither give the price back nor lose what was bought, and its frame waits for
// one flush, not thirty.
TEST_P(Shop, APurchaseIsOneFlushedSaveOfItsPriceAndAllThatItGives) {
    const std::filesystem::path save = game.dataDir.Path() / "Data_Player.dat";
    // FlushedWrites is a running total, so each frame's share is the difference from the frame
    // before. Totals of 4, 4, 5 and 5 give shares of 0, 1 and 0, and a most of 1.
    int flushed = FlushedWrites(save), mostInAFrame = 0;
    game.WatchFrames([&] {
        mostInAFrame = std::max(mostInAFrame, FlushedWrites(save) - flushed);
        flushed = FlushedWrites(save);
    });
    const auto summons = [] { return Player().Acc_GachaSoul.Number() + Player().Acc_GachaSkill.Number(); };
    // Until `given` answers true.
    const auto expectOneSave = [&](std::string_view what, const std::function<void()>& buy,
                                   const std::function<bool()>& given) {
        // Starts the count afresh, so that saves made before this purchase are not held against
        // it.
        mostInAFrame = 0;
        buy();
        ASSERT_TRUE(game.WaitUntil(given, 3)) << what;
        EXPECT_EQ(mostInAFrame, 1) << what << ": the most flushed saves in one frame";
        EXPECT_EQ(Holdings(SavedPlayer(AppDefines::constTablePath::Data_Player_Flushed)), Holdings(Player()))
            << what << " as the last flushed save holds it";
    };
    const auto expectOneSummon = [&](std::string_view what, int count, const std::function<void()>& buy) {
        // The target is worked out when the lambda is made, before the purchase runs: with 200
        // summons so far and a count of 10 it waits for exactly 210.
        expectOneSave(what, buy, [&, until = summons() + count] { return summons() == until; });
        ASSERT_TRUE(game.WaitFor("BtnClick_Close", 10)) << what;
        game.Tap("BtnClick_Close");
    };
    // Pays for the whole test: 3,000 for the stones, one 10-summon and the 30-summon twice, with
    // one gem left over. The 40 AP cover the two AP packs and must end at 0, which is how the
    // dungeon pack is seen to have arrived.
    Player().Gem.Number(2 * SummonPrice(30) + SummonPrice(10) + 3'000 + 1);
    Player().AP.Number(30 + 10);
    game.Tap("OnClickTab_Change");
    expectOneSave(
        "stones for gems", [&] { game.Tap("BtnClick_ChangeStone"); },
        [until = Player().Gem.Number() - 3'000] { return Player().Gem.Number() <= until; });
    game.Tap("OnClickTab_Gacha");
    expectOneSummon("a 10-summon", 10, [&] { game.Tap("BtnClick_SoulGacha10"); });
    // The count is 60 because the repeat adds its own 30. Each of the two may save, but they fall
    // in different frames, so the most in one frame is still 1.
    expectOneSummon("a 30-summon and its repeat", 60, [&] {
        game.Tap("BtnClick_SkillGacha30");
        ASSERT_TRUE(game.WaitFor("BtnClick_Allin(true)", 10));
        game.Tap("BtnClick_Allin(true)");
    });
    game.Tap("OnClickTab_Package");
    expectOneSummon("a pack for AP", 30, [&] { game.Tap("BtnClick_BuyPack_Soul"); });
    expectOneSave(
        "the dungeon pack", [&] { game.Tap("BtnClick_BuyPack_Dun"); }, [] { return Player().AP.Number() == 0; });
    game.Tap("OnClickTab_Limited");
    expectOneSummon("a pack from the store", 30, [&] {
        game.Tap(Products[1].button);
        ASSERT_TRUE(game.WaitFor("Store_Buy", 3));
        game.Tap("Store_Buy");
        ASSERT_TRUE(game.WaitFor("BtnClick_Alert", 3));
        game.Tap("BtnClick_Alert");
    });
    // The callback holds references to this function's locals, while the game is a member of the
    // fixture and outlives them. It must be taken off before the test returns.
    game.WatchFrames({});
}

INSTANTIATE_TEST_SUITE_P(Phones, Shop, testing::Values(DeviceKind::Android, DeviceKind::Ios),
                         [](const auto& info) { return info.param == DeviceKind::Android ? "android" : "ios"; });

}  // namespace

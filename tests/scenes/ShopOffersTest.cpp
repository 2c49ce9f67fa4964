// The shop's packages, limited packs and exchanges: packs for AP, gem exchanges, the store's products bought through
// the local store, and the daily offers paid by ads.
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_ItemShopDay.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "services/VL_AppHelper.h"
#include "shell/localization/Localize.h"
#include "support/TestShop.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Int;
using AppDefines::Crypt_Long;
using testing::IsEmpty;

using Amount = int64_t (*)();
// The four readers below share the Amount signature, so a row of a case table can name the
// currency it checks. Each call reads the live player again, which is why a test keeps the amount
// from before a purchase in a variable.
int64_t Stones() {
    return Player().Stone.Number();
}
int64_t Keys() {
    return Player().Key.Number();
}
int64_t APs() {
    return Player().AP.Number();
}
int64_t Gems() {
    return Player().Gem.Number();
}

// The id has to exist in the table of its own kind, because the row found is read at once. Soul
// ids are looked up among the mobs, skill ids among the skills.
int GradeOf(SummonKind kind, const std::string& id) {
    return kind == SummonKind::Soul ? Tables().FindMob(id)->grade : Tables().FindSkill(id)->grade;
}

// Builds the whole alert: the item's localized name, an empty line, then the localized success
// sentence. The Korean text passed in is a lookup key, so it must match the shop's wording to the
// letter.
std::string Purchased(std::string_view item) {
    return Localize(item) + "\n\n" + Localize("구매에 성공했습니다.");
}

TEST(ShopOffers, SummonPacksForAPDrawTwentyEpicsThenTenLegendaries) {
    for (const SummonKind kind : {SummonKind::Soul, SummonKind::Skill}) {
        const bool souls = kind == SummonKind::Soul;
        TestShop screen;
        screen.Tap("OnClickTab_Package");
        const char* button = souls ? "BtnClick_BuyPack_Soul" : "BtnClick_BuyPack_Skill";
        // One AP below the price of 30, so the tap must end in a toast and nothing else.
        Player().AP = Crypt_Int(29);
        screen.Tap(button);
        EXPECT_EQ(screen.Toast(), Localize("AP가 부족합니다."));

        // Exactly the price is enough. The AP are still whole while the loading panel is up and
        // are gone only after the wait.
        Player().AP = Crypt_Int(30);
        screen.Tap(button);
        EXPECT_TRUE(Frame().Pan_Loading->IsActive());
        EXPECT_EQ(APs(), 30) << "paid once the wait is over";
        screen.game.RunSeconds(2.1f);
        EXPECT_FALSE(Frame().Pan_Loading->IsActive());
        EXPECT_EQ(APs(), 0);
        const Ctr_GachaResult& results = souls ? screen.souls() : screen.skills();
        // An assertion that ends the test, since the loop below indexes thirty results.
        ASSERT_EQ(results.List_NowGacha.size(), 30u);
        // The order counts as well as the grades: indices 0 to 19 are grade 4 and 20 to 29 are
        // grade 5.
        for (int i = 0; i < 30; ++i) EXPECT_EQ(GradeOf(kind, results.List_NowGacha[i]), i < 20 ? 4 : 5) << i;
        EXPECT_EQ(SummonTotal(kind).Number(), 30);
        EXPECT_EQ(TestPlayer::Saved().AP.Number(), 0);
    }
}

TEST(ShopOffers, TheDungeonPackFliesItsKeysBeforeItsStones) {
    TestShop screen;
    screen.Tap("OnClickTab_Package");
    Player().AP = Crypt_Int(9);
    screen.Tap("BtnClick_BuyPack_Dun");
    EXPECT_EQ(screen.Toast(), Localize("AP가 부족합니다."));

    // The exact price again, so that the AP fall to 0 when the pack is paid. The loop below steps
    // one frame at a time on that condition and stops in the very frame of the payment, before
    // more icons have set off.
    Player().AP = Crypt_Int(10);
    const int64_t stones = Stones(), keys = Keys();
    screen.Tap("BtnClick_BuyPack_Dun");
    while (APs() > 0) screen.game.RunFrames(1);
    // Both rewards are already in the balance here, while their icons are still on the way; the
    // flights are only for show.
    EXPECT_EQ(Stones(), stones + 1000);
    EXPECT_EQ(Keys(), keys + 2);
    EXPECT_EQ(TestShop::Flying(Frame().TR_MoveGetKey), 1);
    EXPECT_EQ(TestShop::Flying(screen.shop().TR_RootMoveStone), 0);
    screen.game.RunSeconds(0.4f);
    // Two keys send three icons, one more than the keys gained. The stones' icons have started by
    // now too.
    EXPECT_EQ(TestShop::Flying(Frame().TR_MoveGetKey), 3);
    EXPECT_GT(TestShop::Flying(screen.shop().TR_RootMoveStone), 0);
}

TEST(ShopOffers, ExchangesTakeTheirGemsOnlyWhenThereAreEnough) {
    struct Case {
        const char* button;
        int64_t price;
        Amount amount;
        int64_t gained;
    };
    for (const Case& test : {Case{"BtnClick_ChangeStone", 3000, Stones, 10'000},
                             Case{"BtnClick_ChangeKey", 5000, Keys, 5}, Case{"BtnClick_ChangeAP", 10'000, APs, 10}}) {
        TestShop screen;
        // One stage beyond the unlock value opens the exchange tab. The stage is written straight
        // to the player, so CheckUnlock has to run before the tab is tapped.
        Player().Max_Stage = Crypt_Int(Common().unlock_shop_change + 1);
        screen.shop().CheckUnlock();
        screen.Tap("OnClickTab_Change");
        // One gem short of the price, 2,999 for the stones. The two seconds after the toast would
        // show a reward that came late.
        Player().Gem = Crypt_Long(test.price - 1);
        const int64_t before = test.amount();
        screen.Tap(test.button);
        EXPECT_EQ(screen.Toast(), Localize("보석이 부족합니다.")) << test.button;
        screen.game.RunSeconds(2);
        EXPECT_EQ(test.amount(), before) << test.button;

        // The missing gem brings the balance to the price itself, so a correct exchange leaves 0,
        // both live and in the save.
        Player().Gem.Add(1);
        screen.Tap(test.button);
        screen.game.RunSeconds(1.6f);
        EXPECT_EQ(Gems(), 0) << test.button;
        EXPECT_EQ(test.amount(), before + test.gained) << test.button;
        EXPECT_EQ(TestPlayer::Saved().Gem.Number(), 0) << test.button;
    }
}

TEST(ShopOffers, EachCurrencyProductIsGrantedOnceAndConfirmed) {
    struct Case {
        const char* tab;
        const char* button;
        const char* id;
        Amount amount;
        int64_t gained;
        const char* item;
    };
    // One screen serves all the products, so purchases pile up from case to case. The checks after
    // the loop depend on this and on the order of the table.
    TestShop screen;
    // Opens the stone pack, which is locked up to and including stage unlock_tower2.
    Player().Max_Stage = Crypt_Int(Common().unlock_tower2 + 1);
    screen.shop().RefreshUI();
    VL_AppHelper& store = VL_AppHelper::Instance();
    for (const Case& test : {
             Case{"OnClickTab_Limited", "BtnClick_BuyLimitedPackStone", "pd_limited_stone", Stones, 100'000,
                  "마석 100,000개"},
             Case{"OnClickTab_Limited", "BtnClick_BuyLimitedPackKey", "pd_limited_key", Keys, 100, "열쇠 100개"},
             Case{"OnClickTab_Limited", "BtnClick_BuyLimitedPackAP", "pd_limited_ap", APs, 300, "AP 300개"},
             Case{"OnClickTab_Package", "BtnClick_BuyLimitedPackGem1", "pd_package_gem1_one", Gems, 80'000,
                  "보석 50,000개 +30,000개(최초 구매 시)"},
             Case{"OnClickTab_Package", "BtnClick_BuyPackGem1", "pd_package_gem1", Gems, 50'000, "보석 50,000개"},
             Case{"OnClickTab_Package", "BtnClick_BuyLimitedPackGem2", "pd_package_gem2_one", Gems, 500'000,
                  "보석 300,000개 +200,000개(최초 구매 시)"},
             Case{"OnClickTab_Package", "BtnClick_BuyPackGem2", "pd_package_gem2", Gems, 300'000, "보석 300,000개"},
         }) {
        screen.Tap(test.tab);
        // Taken anew for each case, because four of the products add to the same gem balance. The
        // first-purchase pack, for example, adds 50,000 + 30,000 = 80,000 before the plain one
        // adds its 50,000.
        const int64_t before = test.amount();
        screen.Tap(test.button);
        EXPECT_TRUE(Frame().Pan_Loading->IsActive()) << test.id;
        screen.Pay();
        EXPECT_EQ(test.amount(), before + test.gained) << test.id;
        EXPECT_EQ(screen.Alert(), Purchased(test.item)) << test.id;
        EXPECT_FALSE(Frame().Pan_Loading->IsActive()) << test.id;
        EXPECT_THAT(store.List_PendingPurchaseComplete, IsEmpty()) << test.id << " is confirmed";
        // Counting the id, rather than looking for it, also catches a purchase that was recorded
        // twice.
        EXPECT_EQ(std::ranges::count(TestPlayer::Saved().List_Purchase, test.id), 1) << test.id;
        // Time for a second grant of the same purchase to show up, if there were one.
        screen.game.RunSeconds(2);
        EXPECT_EQ(test.amount(), before + test.gained) << test.id << " once";
        screen.Tap("BtnClick_Alert");
    }
    // Only the limited products enter the day's list, in the order bought; the gem packages stay
    // out of it.
    EXPECT_EQ(Player().List_Purchase_Day,
              (std::vector<std::string>{"pd_limited_stone", "pd_limited_key", "pd_limited_ap"}));
    EXPECT_TRUE(screen.shop().Obj_PanSoldOut_Key->IsActive());
    EXPECT_TRUE(screen.shop().Obj_PanSoldOut_AP->IsActive());
    EXPECT_FALSE(screen.shop().Obj_PanSoldOut_Stone->IsActive()) << "twice a day";
    // The first-purchase offers go away once they have been bought.
    EXPECT_FALSE(screen.shop().Obj_PanLimitGem1->IsActive());
    EXPECT_FALSE(screen.shop().Obj_PanLimitGem2->IsActive());

    // Called directly because the sold-out cover is up and a tap would not reach the button. The
    // handler has to refuse by itself, and no loading panel means that no purchase was started.
    screen.shop().BtnClick_BuyLimitedPackKey();
    EXPECT_FALSE(Frame().Pan_Loading->IsActive()) << "sold out for today";
}

TEST(ShopOffers, MythPacksAreTwiceADayOfThirtyMythics) {
    TestShop screen;
    screen.Tap("OnClickTab_Limited");
    const std::string name = Localize("일일 한정 신화 정수 패키지");
    // The label carries the day's count, here 0 of 2, and moves on with each purchase.
    EXPECT_EQ(screen.shop().lbl_limit_Soul->Text(), FillText("{0} ({1}/{2})", name, 0, 2));
    for (int bought = 1; bought <= 2; ++bought) {
        screen.Tap("BtnClick_BuyLimitedPackSoul");
        screen.Pay();
        ASSERT_EQ(screen.souls().List_NowGacha.size(), 30u);
        for (const std::string& id : screen.souls().List_NowGacha) EXPECT_EQ(GradeOf(SummonKind::Soul, id), 6);
        // The running total grows by a full pack each time: 30, then 60.
        EXPECT_EQ(Player().Acc_GachaSoul.Number(), 30 * bought);
        EXPECT_EQ(screen.Alert(), Purchased("몬스터 정수 신화 30개"));
        EXPECT_EQ(screen.shop().lbl_limit_Soul->Text(), FillText("{0} ({1}/{2})", name, bought, 2));
        screen.Tap("BtnClick_Alert");
        screen.game.RunSeconds(2);
        // The results are closed so that the shop's button can be tapped again in the second
        // round.
        screen.Tap("BtnClick_Close");
    }
    EXPECT_TRUE(screen.shop().Obj_PanSoldOut_Soul->IsActive());
    EXPECT_FALSE(screen.Offers("BtnClick_BuyLimitedPackSoul")) << "under its cover";
    // Past the cover, the handler itself must also turn down a third purchase.
    screen.shop().BtnClick_BuyLimitedPackSoul();
    EXPECT_FALSE(Frame().Pan_Loading->IsActive());

    // A full day later the count starts again, once RefreshUI has looked at the new time.
    screen.game.now = screen.game.now.PlusSeconds(24 * 3600);
    screen.shop().RefreshUI();
    EXPECT_EQ(screen.shop().lbl_limit_Soul->Text(), FillText("{0} ({1}/{2})", name, 0, 2));
    EXPECT_FALSE(screen.shop().Obj_PanSoldOut_Soul->IsActive());
}

TEST(ShopOffers, ACancelledOrOfflinePurchaseGivesNothing) {
    TestShop screen;
    screen.Tap("OnClickTab_Package");
    const int64_t gems = Gems();
    screen.Tap("BtnClick_BuyPackGem1");
    // False makes the store's payment fail. The loading panel must still close, or the shop would
    // stay blocked.
    screen.Pay(false);
    EXPECT_EQ(screen.Alert(), Localize("구매에 실패했습니다."));
    EXPECT_FALSE(Frame().Pan_Loading->IsActive());
    EXPECT_EQ(Gems(), gems);
    EXPECT_THAT(Player().List_Purchase, IsEmpty());
    screen.Tap("BtnClick_Alert");

    // Without a connection the request stops before the store: no loading panel, and no product on
    // offer there.
    screen.install.services.device.online = false;
    screen.Tap("BtnClick_BuyPackGem1");
    EXPECT_FALSE(Frame().Pan_Loading->IsActive());
    EXPECT_EQ(screen.install.services.platform.store.Offered(), nullptr);
}

TEST(ShopOffers, TheStonePackWaitsForItsStage) {
    TestShop screen;
    // The unlock stage itself still counts as locked; the pack opens one stage later.
    Player().Max_Stage = Crypt_Int(Common().unlock_tower2);
    screen.shop().RefreshUI();
    screen.Tap("OnClickTab_Limited");
    EXPECT_TRUE(screen.shop().Obj_LockLimitStone->IsActive());
    EXPECT_EQ(screen.shop().lbl_unlock_limit_stone->Text(), UnlockText(Common().unlock_tower2));
    screen.shop().BtnClick_BuyLimitedPackStone();
    EXPECT_FALSE(Frame().Pan_Loading->IsActive());
}

TEST(ShopOffers, AdRemovalIsBoughtOnceAndEntersNoList) {
    TestShop screen(Language::Korean, DeviceKind::Android);
    screen.Tap("OnClickTab_Package");
    screen.Tap("BtnClick_BuyNoAds");
    screen.Pay();
    EXPECT_TRUE(Player().IsAdFree());
    EXPECT_TRUE(TestPlayer::Saved().IsAdFree());
    EXPECT_EQ(screen.Alert(), Localize("구매에 성공했습니다."));
    EXPECT_TRUE(screen.shop().Obj_PanGotNoAds->IsActive());
    // Ad removal is kept as a state of the player, read through IsAdFree, and not as an entry in
    // the purchase list. The pending list is empty as well, so the purchase has been confirmed.
    EXPECT_THAT(Player().List_Purchase, IsEmpty());
    EXPECT_THAT(VL_AppHelper::Instance().List_PendingPurchaseComplete, IsEmpty());
    screen.Tap("BtnClick_Alert");
    // The second request goes straight to the handler, which must see that the player already owns
    // it.
    screen.shop().BtnClick_BuyNoAds();
    EXPECT_FALSE(Frame().Pan_Loading->IsActive()) << "owned already";
}

TEST(ShopOffers, DailyOffersAreTakenInOrderOneAdEachAndStartOverTheNextDay) {
    TestShop screen;
    screen.Tap("OnClickTab_Package");
    auto& gems = *screen.shop().scrollView_Package->content->FindDescendant("Item_DayGem")->Find<Ctr_ItemShopDayGem>();
    // Draws the row as one letter per offer: T for taken, L for locked, O for open. Taken is
    // tested first, so it wins if an offer shows both marks. "TTTOL" means three taken, the fourth
    // open and the fifth locked.
    const auto states = [&gems] {
        std::string shown;
        for (size_t i = 0; i < gems.list_Complete.size(); ++i) {
            shown += gems.list_Complete[i]->IsActive() ? 'T' : gems.list_locked[i]->IsActive() ? 'L' : 'O';
        }
        return shown;
    };
    EXPECT_EQ(states(), "OLLLL");
    EXPECT_EQ(gems.list_gem[1]->Text(), std::to_string(Common().list_ad_jewel_shop[1]));
    const int64_t before = Gems();
    // The third offer, while only the first is open. The wait is the same as for the real offers
    // below, so a reward would have had time to arrive.
    screen.Tap("BtnClick_GemAD(2)");
    screen.game.RunSeconds(1.2f);
    EXPECT_EQ(states(), "OLLLL") << "a locked offer is ignored";
    for (int i = 0; i < 3; ++i) {
        screen.Tap(FillText("BtnClick_GemAD({0})", i));
        screen.game.RunSeconds(1.2f);
    }
    EXPECT_EQ(states(), "TTTOL");
    const auto& amounts = Common().list_ad_jewel_shop;
    EXPECT_EQ(Gems(), before + amounts[0] + amounts[1] + amounts[2]);
    EXPECT_EQ(TestPlayer::Saved().Cnt_DayGemAD.Number(), 3);
    EXPECT_EQ(Player().LastViewAD_DayGemAD, "2026-01-05");
    // Each report ends in the offer's index, so the list proves both the order and one ad per
    // offer.
    EXPECT_EQ(screen.RewardsReported(), (std::vector<std::string>{"shop_gem0", "shop_gem1", "shop_gem2"}));

    screen.game.now = screen.game.now.PlusSeconds(24 * 3600);
    EXPECT_EQ(states(), "TTTOL") << "until the row is shown again";
    // Leaving the tab and coming back shows the row again, and that is when it notices the new
    // day.
    screen.Tap("OnClickTab_Limited");
    screen.Tap("OnClickTab_Package");
    EXPECT_EQ(states(), "OLLLL");
}

TEST(ShopOffers, AKeyOfferFliesOneIconMoreThanItsKeys) {
    TestShop screen;
    // Set before the tab is opened, so the first offer pays three keys, an amount that differs
    // from its icon count.
    Tables().DataCommon().list_ad_key_shop = {3, 1, 1, 1, 2};
    screen.Tap("OnClickTab_Package");
    const int64_t keys = Keys();
    screen.Tap("BtnClick_KeyAD(0)");
    // Stops in the frame in which the keys arrive, or fails after two seconds. The flight count
    // below is timed from that moment.
    ASSERT_TRUE(screen.RunUntil([&] { return Keys() != keys; }, 2));
    EXPECT_EQ(Keys(), keys + 3);
    // All set off by now, and none has landed yet.
    screen.game.RunSeconds(0.4f);
    EXPECT_EQ(TestShop::Flying(Frame().TR_MoveGetKey), 4);
}

TEST(ShopOffers, AnAdClosedEarlyPaysNothing) {
    TestShop screen(Language::Korean, DeviceKind::Android);
    screen.Tap("OnClickTab_Package");
    const int64_t gems = Gems();
    screen.Tap("BtnClick_GemAD(0)");
    // One second is enough for the ad to open and too short to finish it, so the close below is an
    // early one.
    screen.game.RunSeconds(1);
    LocalAds& ads = screen.install.services.platform.ads;
    ASSERT_TRUE(ads.IsShowing());
    ads.Close();
    screen.game.RunSeconds(1);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Player().Cnt_DayGemAD.Number(), 0);

    // The same offer must still be open, since the ad that was closed early used up nothing. Half
    // a second beyond the ad's full length earns the reward, which is paid after the close.
    screen.Tap("BtnClick_GemAD(0)");
    screen.game.RunSeconds(LocalAds::AdSeconds + 0.5f);
    ads.Close();
    screen.game.RunSeconds(1);
    EXPECT_EQ(Gems(), gems + Common().list_ad_jewel_shop[0]);
    EXPECT_EQ(Player().Cnt_DayGemAD.Number(), 1);
}

}  // namespace

/*
 * Plays purchases and rewarded ads through the helper against the local store and ads, whose
 * buttons the tests press themselves. A store test launches the app several times over the same
 * folders, so what one launch leaves unfinished shows up in the next. Deliveries reported to the
 * callback given at initialisation are collected in a list that starts empty at each launch, while
 * the result of a purchase goes back to its caller.
 */
#include <gmock/gmock.h>

#include "support/TestServices.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Result = VL_AppHelper::PurchaseResult;

class StoreTest : public testing::Test {
protected:
    // Replaces the running app with a new one on the same folders: emplace destroys the old one
    // first. The list is cleared before the start so that it holds this launch's deliveries alone,
    // and the three frames give them time to arrive.
    VL_AppHelper& Launch() {
        app.emplace(DeviceKind::Ios, data, cloud);
        delivered.clear();
        VL_AppHelper& helper = app->Start();
        // The flag tells the two kinds apart: "gems" can be bought again once finished, "forever"
        // stays owned.
        helper.IAP_Init({{"gems", true}, {"forever", false}}, NoteDelivery());
        app->game.RunFrames(3);
        return helper;
    }
    // Reads the product without a null check, so it suits calls that deliver one.
    VL_AppHelper::PurchaseCallback NoteDelivery() {
        return [this](Result, const StoreProduct* product) { delivered.push_back(product->id); };
    }
    // The button is pressed inside the question, after the purchase has begun, because the reply
    // depends on it.
    Result Purchase(const char* id, void (LocalStore::*button)() = &LocalStore::Buy) {
        return app->Ask<Result>([&](auto reply) {
            VL_AppHelper::Instance().IAP_BuyProductID(id, [reply](Result result, auto*) { reply(result); });
            (app->platform.store.*button)();
        });
    }

    TempDir cloud, data;
    std::optional<TestServices> app;
    std::vector<std::string> delivered;
};

TEST_F(StoreTest, AnUnconfirmedPurchaseIsDeliveredAtEveryStartUntilItIsFinished) {
    Launch();
    ASSERT_EQ(Purchase("gems"), Result::Success);
    const std::string transaction = VL_AppHelper::Instance().IAP_GetPurchaseInfo("gems")->transactionId;

    // Two launches without finishing: the first delivery must not use up the purchase, and the
    // second must still bring it once, under the same transaction.
    Launch();
    VL_AppHelper& helper = Launch();
    EXPECT_THAT(delivered, ElementsAre("gems"));
    EXPECT_EQ(helper.IAP_GetPurchaseInfo("gems")->transactionId, transaction);
    EXPECT_EQ(Purchase("gems"), Result::Failed) << "it is not charged twice";
    helper.IAP_FinishPurchase(helper.List_PendingPurchaseComplete.front());
    EXPECT_THAT(helper.List_PendingPurchaseComplete, IsEmpty());

    EXPECT_THAT(Launch().Got_NonConsumItemList, IsEmpty());
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_EQ(Purchase("gems"), Result::Success);
}

TEST_F(StoreTest, ALastingProductStaysOwnedAndCanBeRestored) {
    Launch();
    ASSERT_EQ(Purchase("forever"), Result::Success);
    VL_AppHelper::Instance().IAP_FinishPurchase("forever");

    VL_AppHelper& helper = Launch();
    EXPECT_THAT(helper.Got_NonConsumItemList, ElementsAre("forever"));
    EXPECT_THAT(delivered, IsEmpty());
    helper.IAP_RestorePurchase(NoteDelivery());
    app->game.RunFrames(2);
    EXPECT_THAT(delivered, ElementsAre("forever"));
}

TEST_F(StoreTest, RefusedPurchasesLeaveNothingBehind) {
    Launch();
    EXPECT_EQ(Purchase("gems", &LocalStore::Cancel), Result::Cancel);
    EXPECT_EQ(Purchase("unknown"), Result::Failed);
    app->device.online = false;
    EXPECT_EQ(Purchase("gems"), Result::Failed);
    // Another launch would deliver a purchase that had been left pending by the cancelled, unknown
    // or offline attempt.
    Launch();
    EXPECT_THAT(delivered, IsEmpty());
}

TEST(Ads, OnlyAnAdWatchedToItsEndRewardsAndUnitsReloadAfterFailures) {
    TempDir cloud, data;
    TestServices app(DeviceKind::Android, data, cloud);
    // Being offline during the start makes the first load fail. The network is back right after
    // it, yet the unit is not ready until its retry, within 3.1 seconds.
    app.device.online = false;
    VL_AppHelper& helper = app.Start();
    app.device.online = true;
    EXPECT_FALSE(helper.isRewardAdsAble(0));
    app.game.RunSeconds(3.1f);

    // The ad is closed after the given time, so 0.1 seconds either side of AdSeconds decides
    // between a reward and none.
    const auto watch = [&](float seconds) {
        return app.Ask<bool>([&](auto reply) {
            helper.ShowRewardedAds(0, reply);
            app.game.RunSeconds(seconds);
            app.platform.ads.Close();
            app.game.RunFrames(2);
        });
    };
    EXPECT_TRUE(watch(LocalAds::AdSeconds + 0.1f));
    EXPECT_FALSE(watch(LocalAds::AdSeconds - 0.1f));
    // With the display failing, even the full time earns nothing, and the unit must be ready again
    // afterwards.
    app.faults.Set(Service::AdDisplay, true);
    EXPECT_FALSE(watch(LocalAds::AdSeconds + 0.1f));
    EXPECT_TRUE(helper.isRewardAdsAble(0));
    EXPECT_FALSE(helper.isRewardAdsAble(1));
}

}  // namespace

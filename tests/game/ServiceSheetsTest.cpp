// The sheets of the local sign-in, store and ads, played through the pointer over the scenes below them.
#include <gtest/gtest.h>

#include "platform/local/LocalAds.h"
#include "playerdata/AppDefines.h"
#include "services/VL_AppHelper.h"
#include "support/TestGame.h"

namespace {

namespace scene = AppDefines::constSceneName;
using PurchaseResult = VL_AppHelper::PurchaseResult;

VL_AppHelper& Helper() {
    return VL_AppHelper::Instance();
}

// A game on a phone.
class Sheets : public testing::Test {
protected:
    // Passes the privacy agreement and waits for the game scene. It returns void because
    // ASSERT_TRUE can only be used in such a function.
    void Enter() {
        ASSERT_TRUE(game.WaitFor("BtnClick_AgreePrivacy", 20));
        game.Tap("BtnClick_AgreePrivacy");
        ASSERT_TRUE(game.WaitUntil([&] { return game.Scene() == scene::Game; }, 10));
    }

    // The service's callback fills the answer while the game runs on after the tap, hence the
    // reference. The caller must empty it first, or the wait ends at once on the old answer. With
    // no callback within 3 s the result stays empty, which equals neither true nor false, so the
    // caller's EXPECT_EQ fails.
    template <class Answer>
    std::optional<Answer> AnswerAfterTap(std::optional<Answer>& answer, std::string_view control) {
        game.Tap(control);
        game.WaitUntil([&] { return answer.has_value(); }, 3);
        return answer;
    }

    TestGame game{{.platform = DeviceKind::Android}};
};

TEST_F(Sheets, TheAccountChooserLiesOverTheSceneUntilAnswered) {
    // This test stays on the privacy scene, whose button then shows whether the sheet blocks taps
    // to what lies below.
    ASSERT_TRUE(game.WaitFor("BtnClick_AgreePrivacy", 20));
    std::optional<bool> signedIn;
    Helper().SignInWithGoogle([&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(game.WaitFor("SignIn_Choose(1)", 1));
    EXPECT_TRUE(game.CanTap("SignIn_Choose(0)"));
    EXPECT_TRUE(game.ShowsText("rowan@example.com"));
    EXPECT_FALSE(game.CanTap("BtnClick_AgreePrivacy")) << "the sheet covers the scene";
    EXPECT_EQ(AnswerAfterTap(signedIn, "SignIn_Cancel"), false);

    signedIn.reset();
    Helper().SignInWithGoogle([&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(game.WaitFor("SignIn_Choose(1)", 1));
    EXPECT_EQ(AnswerAfterTap(signedIn, "SignIn_Choose(1)"), true);
    EXPECT_FALSE(game.CanTap("SignIn_Cancel"));
    EXPECT_TRUE(game.CanTap("BtnClick_AgreePrivacy"));
}

TEST_F(Sheets, TheTestStoreNamesTheProductAndBuysOrCancels) {
    Enter();
    // The store starts up on its own time, so the purchases wait until it reports ready.
    ASSERT_TRUE(game.WaitUntil([] { return Helper().IsInitializedIAP(); }, 5));
    std::optional<PurchaseResult> bought;
    // Returns with the sheet still to be answered; the result arrives later through the captured
    // reference.
    const auto buy = [&](const char* product) {
        bought.reset();
        Helper().IAP_BuyProductID(product, [&](PurchaseResult result, const StoreProduct*) { bought = result; });
    };

    buy("pd_limited_key");
    ASSERT_TRUE(game.WaitFor("Store_Buy", 1));
    EXPECT_TRUE(game.ShowsText("TEST STORE"));
    EXPECT_EQ(game.TextOf("lbl_storePrice"), "$9.99");
    EXPECT_EQ(AnswerAfterTap(bought, "Store_Cancel"), PurchaseResult::Cancel);

    buy("pd_ad_free");
    ASSERT_TRUE(game.WaitFor("Store_Buy", 1));
    EXPECT_EQ(AnswerAfterTap(bought, "Store_Buy"), PurchaseResult::Success);
    EXPECT_FALSE(game.CanTap("Store_Cancel"));
}

TEST_F(Sheets, TheAdCountsDownAndRewardsOnlyAWatchedAd) {
    Enter();
    std::optional<bool> rewarded;
    // Each showing waits anew for an ad to be ready, the second one included.
    const auto show = [&] {
        rewarded.reset();
        ASSERT_TRUE(game.WaitUntil([] { return Helper().isRewardAdsAble(0); }, 10));
        Helper().ShowRewardedAds(0, [&](bool ok) { rewarded = ok; });
        ASSERT_TRUE(game.WaitFor("Ad_Close", 1));
    };

    show();
    EXPECT_EQ(game.TextOf("lbl_countdown"), "Reward in 5s");
    // Closing 2 s into a countdown that began at 5 comes too early for the reward.
    game.Wait(2);
    EXPECT_EQ(AnswerAfterTap(rewarded, "Ad_Close"), false);

    show();
    // The wait follows the ad's length, while the countdown text expected above spells out 5 s; a
    // change of length touches both.
    game.Wait(LocalAds::AdSeconds);
    EXPECT_EQ(game.TextOf("lbl_countdown"), "Reward earned!");
    EXPECT_EQ(AnswerAfterTap(rewarded, "Ad_Close"), true);
    EXPECT_FALSE(game.CanTap("Ad_Close"));
}

}  // namespace

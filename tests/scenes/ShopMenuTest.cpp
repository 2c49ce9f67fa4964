// The shop's summons and their result screens, in the game scene's frame. Set TOVRIN_GALLERY
// to a folder to keep the pictures.
#include <gtest/gtest.h>

#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/IconSet.h"
#include "shell/widgets/TabButton.h"
#include "support/TestShop.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Int;
using AppDefines::Crypt_Long;

// An id without an entry in the player's list counts as zero copies, so ids drawn for the first
// time can be compared like the others.
int Owned(const std::string& id) {
    const HaveItemInfo* item = FindById(Player().List_Mob, id);
    return item ? item->have_acc.Number() : 0;
}

TEST(ShopMenu, PaidSummonsChargeGemsGrantCopiesRaiseTheLevelAndShowWhatCame) {
    TestShop screen;
    // Ten summons cost 1000, which leaves 5 gems: enough to see the exact charge, and too few for
    // the second try below.
    Player().Gem = Crypt_Long(1005);
    std::map<std::string, int> before;
    for (const auto& row : Tables().TD_Mob()) before[row._id] = Owned(row._id);

    screen.Tap("BtnClick_SoulGacha10");
    EXPECT_EQ(Player().Gem.Number(), 5);
    EXPECT_EQ(Player().Acc_GachaSoul.Number(), 10);
    EXPECT_EQ(TestPlayer::Saved().Acc_GachaSoul.Number(), 10);
    const std::vector<std::string> drawn = screen.souls().List_NowGacha;
    ASSERT_EQ(drawn.size(), 10u);
    std::map<std::string, int> gained;
    // One id can come up more than once in ten draws, so the draws are counted per id before they
    // are compared with the copies gained.
    for (const std::string& id : drawn) ++gained[id];
    for (const auto& [id, count] : gained) EXPECT_EQ(Owned(id), before[id] + count) << id;

    screen.game.RunSeconds(1.5f);
    // The first level needs 10 summons, so the tenth fills it exactly and the gauge starts again
    // at 0 of 25.
    EXPECT_EQ(screen.shop().lbl_GachaSoulLv->Text(), "Lv.2");
    EXPECT_EQ(screen.shop().lbl_GachaSoulCnt->Text(), "0/25");
    EXPECT_FLOAT_EQ(screen.shop().img_GaugeGachaSoul->fill, 0);
    const auto cells = TestShop::ShownCells(screen.souls());
    ASSERT_EQ(cells.size(), 10u);
    // The cells must show the draws in their order, not grouped or sorted.
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->TR_IconRoot->ShownId(), drawn[i]);
    EXPECT_TRUE(screen.Offers("BtnClick_Close"));
    EXPECT_FALSE(screen.Offers("BtnClick_Allin(true)")) << "5 gems";

    screen.Tap("BtnClick_Close");
    // The refused summon shows the toast and leaves the total at 10, so nothing was drawn.
    screen.Tap("BtnClick_SoulGacha10");
    EXPECT_EQ(screen.Toast(), Localize("보석이 부족합니다."));
    EXPECT_EQ(Player().Acc_GachaSoul.Number(), 10);
}

TEST(ShopMenu, TheGaugeFollowsTheSummonTotal) {
    struct Case {
        int total;
        const char *level, *count;
        float fill;
    };
    TestShop screen;
    // The total is used up level by level: of 20, level 1 takes 10, and the other 10 of 25 fill
    // 0.4 of the gauge. Level 7 is full at 1585, so 1584 shows 799 of 800, and from there on the
    // text is MAX.
    for (const Case& test :
         {Case{0, "Lv.1", "0/10", 0}, Case{10, "Lv.2", "0/25", 0}, Case{20, "Lv.2", "10/25", 0.4f},
          Case{1584, "Lv.7", "799/800", 799 / 800.f}, Case{1585, "Lv.7", "MAX", 1}, Case{9999, "Lv.7", "MAX", 1}}) {
        Player().Acc_GachaSkill = Crypt_Int(test.total);
        // Skips the three characters of "Lv." to read the expected number, so the returned level
        // is checked against the one shown.
        EXPECT_EQ(screen.shop().RefreshGauge_GachaSkill(false, 0), std::stoi(test.level + 3)) << test.total;
        EXPECT_EQ(screen.shop().lbl_GachaSkillLv->Text(), test.level) << test.total;
        EXPECT_EQ(screen.shop().lbl_GachaSkillCnt->Text(), test.count) << test.total;
        EXPECT_FLOAT_EQ(screen.shop().img_GaugeGachaSkill->fill, test.fill) << test.total;
    }
    // A shorter list still draws at the top level once it is past, and shows its own length.
    Tables().DataCommon().list_gacha_cnt_need_up = {10, 10};
    // The total is still 9999 from the last case, far past the 20 summons that the two entries
    // need. The level returned for drawing is 7, while the label stops at the list's length.
    EXPECT_EQ(screen.shop().RefreshGauge_GachaSkill(false, 0), 7);
    EXPECT_EQ(screen.shop().lbl_GachaSkillLv->Text(), "Lv.2");
}

TEST(ShopMenu, AThirtySummonThatCrossesLevelsFillsTheOldOneFirst) {
    TestShop screen;
    // Ten per level makes the result easy to follow: 30 summons from zero fill levels 1, 2 and 3,
    // and end at level 4 with 0 of 10.
    Tables().DataCommon().list_gacha_cnt_need_up = {10, 10, 10, 10, 10, 10, 10};
    // Exactly the price, which must be enough for a summon and leave nothing.
    Player().Gem = Crypt_Long(SummonPrice(30));
    screen.Tap("BtnClick_SkillGacha30");
    EXPECT_EQ(Player().Gem.Number(), 0);
    EXPECT_EQ(screen.shop().lbl_GachaSkillCnt->Text(), "10/10") << "while the old level fills";
    screen.game.RunSeconds(1.5f);
    EXPECT_EQ(screen.shop().lbl_GachaSkillLv->Text(), "Lv.4");
    EXPECT_EQ(screen.shop().lbl_GachaSkillCnt->Text(), "0/10");
    EXPECT_EQ(TestShop::ShownCells(screen.skills()).size(), 30u);
}

TEST(ShopMenu, FreeSummonsByAdAreThreeADayOfFifteen) {
    TestShop screen;
    const int64_t gems = Player().Gem.Number();
    EXPECT_EQ(screen.shop().lbl_GachaSoulAd->Text(), "3/3");
    EXPECT_EQ(Player().Purchase_Day_Date, "2026-01-05") << "the daily packs start their day";
    EXPECT_EQ(Player().LastViewAD_GachaSoulAD, "0001-01-01");
    for (int ad = 1; ad <= 3; ++ad) {
        screen.Tap("BtnClick_SoulGachaAD");
        // Long enough for the ad to end and its summon to arrive. The further second below lets
        // the reveal finish before it is closed.
        screen.game.RunSeconds(1.2f);
        EXPECT_EQ(screen.souls().List_NowGacha.size(), 15u);
        EXPECT_EQ(screen.shop().lbl_GachaSoulAd->Text(), FillText("{0}/3", 3 - ad));
        screen.game.RunSeconds(1);
        screen.Tap("BtnClick_Close");
    }
    // Three ads of 15 summons make 45, and the gems are untouched because the ad paid.
    EXPECT_EQ(Player().Acc_GachaSoul.Number(), 45);
    EXPECT_EQ(Player().Gem.Number(), gems);
    EXPECT_EQ(Player().LastViewAD_GachaSoulAD, "2026-01-05");
    // The fourth ad of the day is refused with a toast, and the total stays at 45.
    screen.Tap("BtnClick_SoulGachaAD");
    EXPECT_EQ(screen.Toast(), Localize("오늘 무료 정수 소환 품절!"));
    EXPECT_EQ(Player().Acc_GachaSoul.Number(), 45);
    EXPECT_EQ(screen.shop().lbl_GachaSkillAd->Text(), "3/3") << "skills count apart";
    EXPECT_EQ(screen.RewardsReported(), std::vector<std::string>{"gacha_soul"}) << "the first of the day alone";

    // Moves the test clock on by a whole day. CheckUnlock then clears the day's count, but leaves
    // the date of the last ad summon as it was.
    screen.game.now = screen.game.now.PlusSeconds(24 * 3600);
    screen.shop().CheckUnlock();
    EXPECT_EQ(Player().Cnt_GachaSoulAD.Number(), 0);
    EXPECT_EQ(screen.shop().lbl_GachaSoulAd->Text(), "3/3");
    EXPECT_EQ(Player().LastViewAD_GachaSoulAD, "2026-01-05") << "only a summon stamps it";
    screen.Tap("BtnClick_SoulGachaAD");
    screen.game.RunSeconds(1.2f);
    EXPECT_EQ(screen.RewardsReported(), (std::vector<std::string>{"gacha_soul", "gacha_soul"})) << "a new day";
}

TEST(ShopMenu, TheAllInRepeatRunsWhileTheGemsAreAboveItsPrice) {
    // After the first summon the gems are exactly the price, or one above it. The repeat is
    // offered only in the second case, so the price alone is not enough.
    for (const int beyondPrice : {0, 1}) {
        TestShop screen;
        const int64_t price = SummonPrice(30);
        Player().Gem = Crypt_Long(2 * price + beyondPrice);
        screen.Tap("BtnClick_SoulGacha30");
        screen.game.RunSeconds(2);
        ASSERT_EQ(screen.Offers("BtnClick_Allin(true)"), beyondPrice > 0) << beyondPrice;
        if (beyondPrice == 0) continue;

        screen.Tap("BtnClick_Allin(true)");
        // While the repeat runs, its stop button takes the place of the start button and the
        // screen cannot be closed.
        EXPECT_TRUE(screen.Offers("BtnClick_Allin(false)"));
        EXPECT_FALSE(screen.Offers("BtnClick_Close"));
        screen.game.RunSeconds(3);
        // One more round of 30 brings the total to 60 and leaves a single gem, below the price, so
        // the repeat ends by itself.
        EXPECT_EQ(Player().Acc_GachaSoul.Number(), 60);
        EXPECT_EQ(Player().Gem.Number(), 1);
        EXPECT_FALSE(screen.Offers("BtnClick_Allin(false)")) << "the gems ran short";
        EXPECT_FALSE(screen.Offers("BtnClick_Allin(true)"));
        EXPECT_TRUE(screen.Offers("BtnClick_Close"));
    }
}

TEST(ShopMenu, TheRevealShowsConversionsWithTheGemsThatTheyPaid) {
    struct Case {
        std::vector<std::string> ids;
        std::vector<std::string> gems;  // Of the first cells in turn; "" for none.
        std::string lastGem;
    };
    // Thirty results of "gem" with one "ap" at the third place, which must show no gem payment
    // between cells that do.
    std::vector<std::string> thirty(30, "gem");
    thirty[2] = "ap";
    std::vector<std::string> fifteen(15, "ap");
    fifteen[14] = "gem";
    TestShop screen;
    // Plenty of gems, so a lack of them cannot be why the repeat is missing below.
    Player().Gem = Crypt_Long(1'000'000);
    for (const Case& test : {Case{thirty, {"93", "83", ""}, "83"}, Case{fifteen, {"", "", ""}, "100"},
                             Case{{"ap", "gem"}, {"", "90"}, "90"}}) {
        // Hands the results to the screen directly, without a draw or a charge, so the ids are
        // known in advance.
        screen.souls().SetInfo(test.ids);
        screen.game.RunSeconds(2);
        const auto cells = TestShop::ShownCells(screen.souls());
        ASSERT_EQ(cells.size(), test.ids.size());
        // Checks just the first cells that the case lists; the last cell has its own expected
        // payment. An empty text means that the gem mark must be off.
        for (size_t i = 0; i < test.gems.size(); ++i) {
            EXPECT_EQ(cells[i]->Obj_ChangeGem->IsActive(), !test.gems[i].empty()) << i;
            if (!test.gems[i].empty()) {
                EXPECT_EQ(cells[i]->lbl_gem->Text(), test.gems[i]) << i;
            }
        }
        EXPECT_EQ(cells.back()->lbl_gem->Text(), test.lastGem);
        EXPECT_FALSE(screen.Offers("BtnClick_Allin(true)")) << "nothing real was drawn";
    }

    screen.souls().SetInfo({"skeleton"});
    screen.game.RunSeconds(1);
    const auto single = TestShop::ShownCells(screen.souls());
    ASSERT_EQ(single.size(), 1u);
    // One result uses a separate cell of its own instead of the first cell of the grid.
    EXPECT_EQ(single[0], screen.souls().GachaOne_Item);
    EXPECT_EQ(single[0]->TR_GradeRoot->ShownId(), std::to_string(Tables().FindMob("skeleton")->grade));
    EXPECT_FALSE(screen.Offers("BtnClick_Allin(true)")) << "a single summon never repeats";
}

TEST(ShopMenu, TheExchangeTabOpensPastItsStage) {
    TestShop screen;
    // At the unlock stage itself the tab is still shut; it opens one stage later, after the Add(1)
    // below.
    Player().Max_Stage = Crypt_Int(Common().unlock_shop_change);
    screen.shop().CheckUnlock();
    screen.Tap("OnClickTab_Change");
    EXPECT_EQ(screen.Toast(), UnlockText(Common().unlock_shop_change));
    // The refused tap must leave the summons tab selected.
    EXPECT_TRUE(screen.shop().Tab_Gacha->isOn());

    screen.Tap("OnClickTab_Package");
    EXPECT_TRUE(screen.shop().Obj_PanAP->IsLive()) << "beside every tab but the summons";
    EXPECT_FALSE(screen.shop().Obj_PanGacha->IsActive());
    Player().Max_Stage.Add(1);
    screen.shop().CheckUnlock();
    screen.Tap("OnClickTab_Change");
    EXPECT_TRUE(screen.shop().Obj_PanChange->IsLive());
    screen.Tap("OnClickTab_Gacha");
    EXPECT_FALSE(screen.shop().Obj_PanAP->IsLive());
}

TEST(ShopMenu, FitsItsTextsInEveryLanguage) {
    for (const auto& [language, code] : EveryLanguage) {
        TestShop screen(language);
        screen.game.engine.screen.pixels = {720, 1280};
        Player().Gem = Crypt_Long(50'000);
        // 37 summons pass the first two levels, which take 10 and 25, and leave the gauge 2 into
        // the third, so the text is measured with a partly filled level.
        Player().Acc_GachaSoul = Crypt_Int(37);
        screen.shop().RefreshUI();
        const auto expectFits = [&](const std::string& name) {
            // Waits long enough for a reveal of thirty to end, since the same check serves the
            // menu and the result screens.
            screen.game.RunSeconds(2.5f);
            screen.Picture("shop_" + name + "_" + code);
            TestFrame::ExpectReadable(code + (" " + name));
        };
        expectFits("menu");
        screen.Tap("BtnClick_SoulGacha30");
        expectFits("souls30");
        screen.Tap("BtnClick_Close");
        screen.Tap("BtnClick_SkillGacha10");
        expectFits("skills10");
        screen.Tap("BtnClick_Close");
        std::vector<std::string> everyGrade{"gem", "ap"};
        for (int grade = 7; grade >= 1; --grade) {
            // The found row is read straight away, so the table must hold a mob of each grade from
            // 7 down to 1.
            everyGrade.push_back(std::ranges::find(Tables().TD_Mob(), grade, &TableData_Mob::grade)->_id);
        }
        screen.souls().SetInfo(everyGrade);
        expectFits("grades");
        // Index 2 is the first mob after the two conversions, the one of grade 7.
        screen.souls().SetInfo({everyGrade[2]});
        expectFits("single");
        screen.Tap("BtnClick_Close");
        screen.Tap("OnClickTab_Package");
        expectFits("packages");
        screen.Tap("OnClickTab_Limited");
        expectFits("limited");
        // One stage past the unlock, or the tap on the exchange tab would just show a toast.
        Player().Max_Stage = Crypt_Int(Common().unlock_shop_change + 1);
        screen.shop().CheckUnlock();
        screen.Tap("OnClickTab_Change");
        expectFits("exchanges");
    }
}

}  // namespace

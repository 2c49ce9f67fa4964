// What the upgrade screens and the shop show of the player's state: equipped marks, a finished book set, a soul's
// figures and the colour of prices, played through the real frame.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/ChrController.h"
#include "battle/InGameUiMgr.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "screens/upgrade/Ctr_Book.h"
#include "screens/upgrade/Ctr_ItemBook.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_PopArtifact.h"
#include "screens/upgrade/Ctr_PopTower.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "screens/upgrade/Ctr_TowerRobe.h"
#include "screens/upgrade/Ctr_TowerStaff.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Children.h"
#include "support/TestGame.h"
#include "tables/NumberText.h"
#include "tables/TableDataMgr.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Stage used by the tests that need no particular one. The artifact test enters at 2000, and the
// price and notice dot tests at 2400.
constexpr int Stage = 300;

// googletest builds a new fixture for each test, so each one plays in its own TestGame. The game
// is not entered here: a test calls EnterAt itself, so that it can pass a function that alters the
// player.
class UpgradeScreens : public testing::Test {
protected:
    TestGame game;
};

// Searches the rows of the soul menu for the one that shows this id now, and gives null when no
// row does, so callers check before they read. The row belongs to the menu; the pointer only
// borrows it.
const Ctr_ItemCopies* SoulRow(std::string_view id) {
    for (const Ctr_ItemCopies* row : Frame().MenuMobCtr->Rows()) {
        if (row->NowId() == id) return row;
    }
    return nullptr;
}

TEST_F(UpgradeScreens, ASoulTakenOutOfItsSlotLosesItsEquippedMarkAtOnce) {
    game.EnterAt(Stage);
    const std::string soul = Player().List_Slot_Soul.front();
    ASSERT_FALSE(soul.empty()) << "a veteran fights with souls";
    game.Tap("OnClickMenuTab(2)");
    const Ctr_ItemCopies* row = SoulRow(soul);
    ASSERT_NE(row, nullptr);
    // The mark has to be on first, or finding it off after the removal would prove nothing.
    ASSERT_TRUE(row->Obj_Equiped->IsActive());

    game.Tap("BtnClick_Remove", 0);
    // An emptied slot stays in the list as an empty string, so the other souls keep their
    // positions.
    EXPECT_EQ(Player().List_Slot_Soul.front(), "");
    // This is the row found before the tap. The menu is not reopened in between, so the mark has
    // to change in place.
    EXPECT_FALSE(row->Obj_Equiped->IsActive());
}

TEST_F(UpgradeScreens, AFinishedBookSetShowsItsMembersOwnedAtItsLastLevel) {
    TableData_Book set;  // The tables load with the game.
    game.EnterAt(Stage, [&](PlayerData& player) {
        // Takes the first skill set of the table, which is expected to be the first row of the
        // skill tab too; the check on _id below holds the two together.
        set = *std::ranges::find(Tables().TD_Book(), "skill", &TableData_Book::type);
        for (const std::string& id : set.list_ids) {
            HaveItemInfo* owned = FindById(player.List_Skill, id);
            // emplace_back may move the whole list, which would leave older pointers into it
            // dangling. That does no harm here because owned is looked up again for each id.
            if (!owned) owned = &player.List_Skill.emplace_back(HaveItemInfo{.id = id});
            owned->lv.Number(set.max);
        }
        // A finished set stands one past its last level. With a max of 5, say, progress is 6,
        // while the title must still read Lv.5 and not Lv.6.
        player.Book_Info = {{.id = set._id, .progress = AppDefines::Crypt_Int(set.max + 1)}};
    });
    game.Tap("BtnClick_Book");
    game.Tap("OnClickTab_Skill");

    const Ctr_ItemBook& row = *RowsOf<Ctr_ItemBook>(*Frame().BookCtr->Tabs[Ctr_Book::SkillTab].scrollView->content)[0];
    ASSERT_EQ(row.NowBookData()->_id, set._id);
    EXPECT_TRUE(row.Obj_Complete->IsActive());
    EXPECT_EQ(game.TextOf("lbl_title"), FillText("Lv.{0} {1}", set.max, Localize(set.name)));
    for (size_t position = 0; position < set.list_ids.size(); ++position) {
        EXPECT_FALSE(row.Members.at(position).Obj_IconLock->IsActive()) << set.list_ids[position];
    }
}

TEST_F(UpgradeScreens, ASoulsSpeedBonusReadsAsPreciselyAsItsSpeed) {
    TableData_Mob soul;
    constexpr float OrbPercent = 7.5f;
    game.EnterAt(Stage, [&](PlayerData& player) {
        soul = Tables().TD_Mob().front();
        // The orb's one effect carries the soul_type of the table's first soul as its id, so that
        // it applies to the soul whose row is tapped below.
        AbilityInfo effect{.id = soul.soul_type};
        effect.val.Number(OrbPercent);
        player.Orb = {.id = "orb", .grade = 3, .list_effect = {effect}};
        player.SelectOrb = 0;
    });
    game.Tap("OnClickMenuTab(2)");
    game.Tap("BtnClick", 0);

    const int lv = FindById(Player().List_Mob, soul._id)->lv.Number();
    // Grades count from 1 and the lists from 0, hence the minus one. Level 1 has the base speed
    // alone, and each further level adds one step: level 4 is the base plus three steps.
    const float speed = Common().list_soul_equip_atk_speed.at(soul.grade - 1) +
                        Common().list_soul_equip_atk_speed_add.at(soul.grade - 1) * static_cast<float>(lv - 1);
    // The percentage becomes a factor and the result keeps three decimals. A speed of 0.45 gives
    // 0.075 * 0.45 = 0.03375, which rounds to 0.034.
    const float bonus = std::round(OrbPercent * 0.01f * speed * 1000) / 1000;
    // These two bounds keep the test meaningful if the tables change: only a bonus above 0 and
    // below 0.1 would disappear when cut to one decimal.
    ASSERT_GT(bonus, 0);
    ASSERT_LT(bonus, 0.1f) << "a bonus that a cut to tenths erases";
    const std::string text = game.TextOf("lbl_speed").value_or("");
    EXPECT_THAT(text, HasSubstr(BonusText(NumberText(bonus))));
    // The closing bracket matters, since a text such as "(+0.034)" does not contain "(+0)".
    EXPECT_THAT(text, Not(HasSubstr("(+0)")));
}

// The summons' gem prices, the staff's stones and its unlock price, and the robe's stones.
std::vector<const Label*> Prices() {
    // The labels are fetched from the frame on each call, so a caller always reads the colours as
    // they are now.
    const Ctr_ShopMenu& shop = *Frame().MenuShopCtr;
    const Ctr_PopTower& tower = *Frame().TowerCtr;
    return {shop.lbl_gemSoul10,
            shop.lbl_gemSoul30,
            shop.lbl_gemSkill10,
            shop.lbl_gemSkill30,
            tower.TowerCtr_Staff->lbl_upPay,
            tower.TowerCtr_Robe->lbl_payStone};
}

// Visits the shop and then both tower floors, so that each panel with a price has been opened
// before the colours are read. It ends on the tower's third floor with the tower still open.
void LookAtEveryPrice(TestGame& game) {
    game.Tap("OnClickMenuTab(4)");
    game.Tap("BtnClick_Tower");
    game.Tap("TabClick_Tower2F");
    game.Tap("TabClick_Tower3F");
}

TEST_F(UpgradeScreens, PricesThePlayerCannotPayAreRedAndTurnWhiteOnceTheyCan) {
    game.EnterAt(2400, [](PlayerData& player) {
        player.Gem.Number(0);
        player.Stone.Number(0);
    });
    LookAtEveryPrice(game);
    for (const Label* price : Prices()) EXPECT_EQ(price->color, Color::Red) << price->Owner().name;

    AppData().ChangePlayerGetGem(1'000'000, "test");
    AppData().ChangePlayerGetStone(1'000'000'000, "test");
    // The gems and stones were added through AppData and not by a tap on the screen, so the test
    // refreshes the frame itself and then visits both floors again before it reads the colours.
    // The tower is still open from the first look and needs no new tap.
    Frame().RefreshGoldGem(false);
    game.Tap("TabClick_Tower2F");
    game.Tap("TabClick_Tower3F");
    for (const Label* price : Prices()) EXPECT_EQ(price->color, Color::White) << price->Owner().name;
}

TEST_F(UpgradeScreens, TheAbilityOddsOpenFromTheAbilityPanel) {
    game.EnterAt(Stage);
    game.Tap("OnClickTab_Ability");
    game.Tap("BtnClick_AbilityRate");
    EXPECT_EQ(game.TextOf("lbl_rateTitle"), Localize("*특성 변경 확률표*"));
    // A label that is not found becomes an empty text, which has no percent sign, so the check
    // fails instead of throwing.
    EXPECT_THAT(game.TextOf("lbl_rate").value_or(""), HasSubstr("%"));
}

// An equipped artifact of HP that is broken, raised or changed takes its HP with it at once: the mage's top HP, the HP
// it has and its bar follow, and do not wait for the next fight.
TEST(UpgradeScreensArtifacts, AnEquippedArtifactsBreakGradeUpOrChangeMovesTheMagesTopHPAtOnce) {
    // One way to alter the artifact: the name that a failure reports, and the taps that carry it
    // out in order. Breaking takes a second tap to confirm; the other two act on the first.
    struct Case {
        const char* action;
        std::vector<const char*> taps;
    };
    for (const Case& change : {Case{"break", {"BtnClick_Break", "BtnClick_Confirm(true)"}},
                               Case{"grade-up", {"BtnClick_GradeUp"}}, Case{"change", {"BtnClick_Change"}}}) {
        SCOPED_TRACE(change.action);
        // Each case needs a new game because the action before it has already broken or altered
        // the equipped artifact. That is why this is a plain TEST without the fixture's single
        // game.
        TestGame game;
        std::string equipped;
        game.EnterAt(2000, [&equipped](PlayerData& player) {
            player.AP.Number(1'000'000);
            ArtifactInfo& artifact = *FindById(player.List_Artifact, player.List_Slot_Artifact.at(0));
            artifact.grade = 5;
            // With HP as its only effect, whichever action is tapped works on the mage's HP. The
            // id is copied out because the reference does not outlive this function.
            artifact.list_effect = {{"hp", AppDefines::Crypt_Float(400)}};
            equipped = artifact.id;
        });
        game.Wait(1);
        const int64_t before = Mage().SetHp.Number();
        ASSERT_EQ(Mage().HP(), before) << "the mage starts unhurt";
        game.Tap("OnClickMenuTab(0)");
        game.Tap("OnClickTab_Artifact");
        // The popup is given the equipped artifact directly, without a tap in the list, so the
        // taps that follow are sure to act on that one.
        Frame().MenuUpgradeCtr->PopSelectArtifactCtr->SetItem(equipped);
        game.RunFrames(2);
        for (const char* tap : change.taps) game.Tap(tap);

        // Without this, the checks below would also pass if the taps had done nothing at all.
        ASSERT_NE(AppData().GetNowPlayerHP(), before) << "the artifact's HP went or changed";
        // The mage in the running battle must already agree with the figure worked out from the
        // player's data, although no new fight has begun.
        EXPECT_EQ(Mage().SetHp.Number(), AppData().GetNowPlayerHP());
        // The HP may lie below the top but not above it: if the top falls from 1400 to 1000, a
        // mage with 1400 HP must come down too.
        EXPECT_LE(Mage().HP(), Mage().SetHp.Number());
        EXPECT_EQ(game.TextOf("lbl_leftHp"), AmountText(Mage().HP()));
    }
}

// A notice dot sat on the padlock of the tab beside it (the tower's floors, the missions' tabs) and an empty soul
// slot's dot on the next slot's remove button. Every dot that these screens can show, shown, meets neither.
TEST_F(UpgradeScreens, NoticeDotsStandClearOfThePadlocksAndRemoveButtonsBesideThem) {
    game.EnterAt(2400, [](PlayerData& player) {
        // Each empty slot lies between two filled ones, so its dot has a neighbour's remove button
        // right beside it on either side.
        player.List_Slot_Soul = {"mimic", "", "golem_stone", "", "reaper"};
        player.Max_Stage.Number(900);  // The tower's upper floors and the missions' second passes are still locked.
        player.Now_Stage.Number(900);
    });
    game.Wait(2);
    const Sprite* dot = Sprite::Find("ui/dot");
    const std::array marks{Sprite::Find("icons/ui/lock"), Sprite::Find("icons/ui/close")};
    // Collects the dots and the marks below a screen, switches every collected dot on and checks
    // that no dot's rectangle meets a mark's.
    const auto expectClear = [&](const Object& screen, std::string_view where) {
        std::vector<Image*> dots;
        std::vector<const Image*> shown;
        screen.ForEachBelow<Image>([&](Image& image) {
            // A dot counts even while it is hidden, as long as its parent is live, because it
            // could appear there later. A padlock or remove button has to be live itself.
            if (image.CurrentSprite() == dot && image.Owner().Parent()->IsLive()) dots.push_back(&image);
            if (std::ranges::find(marks, image.CurrentSprite()) != marks.end() && image.IsLive())
                shown.push_back(&image);
        });
        // The dots are switched on only after the walk has ended, and two frames pass before the
        // rectangles are read, so that the layout can settle.
        for (Image* image : dots) image->Owner().SetActive(true);
        game.RunFrames(2);
        // With no dots or no marks the loops below would compare nothing and pass.
        EXPECT_FALSE(dots.empty() || shown.empty()) << where;
        for (const Image* image : dots) {
            for (const Image* mark : shown) {
                EXPECT_TRUE(image->Owner().GlobalRect().Intersection(mark->Owner().GlobalRect()).IsEmpty())
                    << where << ": " << image->Owner().Parent()->name << "'s dot on " << mark->Owner().Parent()->name;
            }
        }
    };
    game.Tap("OnClickMenuTab(2)");
    expectClear(*Frame().Obj_PanMenus.at(InGameUiMgr::SoulTab), "the soul slots");
    game.Tap("BtnClick_Mission");
    expectClear(Frame().MissionCtr->Owner(), "the missions' tabs");
    game.Back();
    game.Tap("BtnClick_Tower");
    expectClear(Frame().TowerCtr->Owner(), "the tower");
}

}  // namespace

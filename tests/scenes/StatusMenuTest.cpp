// The status menu in the game scene's frame, over a loaded player. Set TOVRIN_GALLERY to a folder to keep pictures of
// its three panels.
#include <gtest/gtest.h>

#include "battle/Ctr_ChangePower.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Inspect.h"
#include "screens/shop/Ctr_GetArtifact.h"
#include "screens/upgrade/Ctr_ItemAbility.h"
#include "screens/upgrade/Ctr_ItemArtifact.h"
#include "screens/upgrade/Ctr_ItemStatus.h"
#include "screens/upgrade/Ctr_PopArtifact.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/LocalizedData.h"
#include "shell/widgets/Children.h"
#include "shell/widgets/TabButton.h"
#include "support/TestFrame.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Int;
using AppDefines::Crypt_Long;

// More gold than any hold in these tests can spend, so gold limits a hold only where a test lowers
// it on purpose.
constexpr int64_t kPlentyOfGold = 1'000'000'000'000'000;

// The shared base of the tests: a frame, a way into the menu, and helpers that read or change the
// live player and the save. The frame exists before a test's body runs, so a test can prepare the
// player first and then call Open.
class StatusMenu : public testing::Test {
protected:
    TestEngine& Game() { return frame.game; }

    // Enters the game in `language` over the player as the test has left it; the menu is the first to show.
    Ctr_StatusMenu& Open(Language language = Language::Korean) {
        frame.Enter(language);
        Game().RunFrames(2);
        return *Frame().MenuUpgradeCtr;
    }

    // Finds a row by its id and not by its place, because a row moves to the end of the list when
    // its stat reaches the top level. A missing id throws, so the returned reference is good.
    Ctr_ItemStatus& Row(Ctr_StatusMenu& menu, std::string_view id) {
        for (Ctr_ItemStatus* row : RowsOf<Ctr_ItemStatus>(*menu.scrollView->content)) {
            if (row->NowData()->_id == id) return *row;
        }
        throw std::logic_error("no row");
    }
    static int Level(std::string_view id) { return FindById(Player().List_Upgrade, id)->lv.Number(); }
    // The loaded save needs a name of its own here, because FindById points into its list and the
    // level is read through that pointer.
    static int SavedLevel(std::string_view id) {
        PlayerData saved = TestPlayer::Saved();
        return FindById(saved.List_Upgrade, id)->lv.Number();
    }
    // Number with an argument writes the value, without one it reads it. A menu that is already
    // open needs a refresh to show the change.
    static void SetLevel(std::string_view id, int level) { FindById(Player().List_Upgrade, id)->lv.Number(level); }

    // Press and Release are separate so that frames can run between them, which is what makes a
    // hold. Each press in these tests is followed by its release, even when the hold has already
    // ended by itself.
    void Press(Object& button) { frame.Press(button.Get<Button>()); }
    void Release(Object& button) { frame.Release(button.Get<Button>()); }
    // The levels that each step of a hold buys, for as long as it lasts, up to `steps` of them.
    std::vector<int> Hold(Ctr_ItemStatus& row, int steps, const std::function<void(int step)>& between = {}) {
        const std::string id = row.NowData()->_id;
        std::vector<int> bought;
        // Read before the press, because the press itself buys the first step. Read afterwards,
        // that step would be missing from the result.
        int level = Level(id);
        Press(*row.Obj_btnUp);
        // The limit of 40 frames per step keeps a hold that stalls from looping forever. The
        // result can therefore be shorter than asked, and the tests check its size. The counter
        // hides the member of the same name inside this loop.
        for (int frame = 0; frame < 40 * steps && static_cast<int>(bought.size()) < steps; ++frame) {
            // The level is compared before the check for the end of the hold, so a last step that
            // also ended it is still counted.
            if (Level(id) != level) {
                bought.push_back(Level(id) - level);
                level = Level(id);
                // Runs after the step has been recorded, with its number counted from 1. What a
                // test changes here, such as the gold, takes effect from the next step.
                if (between) between(static_cast<int>(bought.size()));
            }
            if (!row.isClickOn()) break;
            Game().RunFrames();
        }
        Release(*row.Obj_btnUp);
        return bought;
    }

    void Tap(Object& button) { frame.Tap(button); }
    // Takes 1 to 3 pages; 2, for example, sets the best stage to unlock_ability2 + 1. Only the
    // first page gets its slots here. The menu fills the later ones when it checks its state.
    static void OpenAbilityPages(int pages) {
        const int stages[] = {Common().unlock_ability, Common().unlock_ability2, Common().unlock_ability3};
        Player().Max_Stage.Number(stages[pages - 1] + 1);
        AppData().SetDefaultAbility(0);
    }
    std::string Toast() { return frame.Toast(); }

    TestFrame frame;
};

TEST_F(StatusMenu, PricesClimbByBlocksOfFiveLevels) {
    // The row is edited before the menu opens, so the labels below are made from these numbers.
    auto& attack = Editable(Tables().FindUpgrade("atk"));
    attack.gold = 100;
    attack.gold_rate = 10;
    // With a base of 100 and a rate of 10, levels 1 to 5 add 10 each, ending at 150. Levels 6 to
    // 10 add 20 each, so 6 costs 170 and 10 costs 250.
    for (const auto& [level, price] : {std::pair{1, 110}, {5, 150}, {6, 170}, {7, 190}, {10, 250}}) {
        EXPECT_EQ(Ctr_ItemStatus::UpgradeNeedGold(10, 100, level), price) << level;
    }
    SetLevel("atk", 5);
    Ctr_StatusMenu& menu = Open();
    // At level 5 the button shows what level 6 costs, the price of the level to be bought.
    EXPECT_EQ(Row(menu, "atk").lbl_price->Text(), "170");
    EXPECT_EQ(Row(menu, "atk").lbl_lv->Text(), "Lv.5");
}

TEST_F(StatusMenu, AHeldUpgradeBuysGrowingBatchesAndSavesEachStep) {
    Player().Gold.Number(kPlentyOfGold);
    Ctr_StatusMenu& menu = Open();
    const std::vector<int> bought = Hold(Row(menu, "atk"), 200);
    ASSERT_EQ(bought.size(), 200u);
    // The batch grows by one level every 20 steps and stops growing at ten: steps 1 to 19 buy 1,
    // step 20 buys 2, step 40 buys 3 and step 180 buys 10. The pairs sit on both sides of these
    // edges.
    for (const auto& [step, levels] : {std::pair{19, 1}, {20, 2}, {39, 2}, {40, 3}, {179, 9}, {180, 10}, {200, 10}}) {
        // Steps are counted from 1, the list from 0.
        EXPECT_EQ(bought[step - 1], levels) << "step " << step;
    }
    // The save agrees with the live player in both gold and level, so neither half of a step's
    // purchase is left unsaved.
    EXPECT_EQ(TestPlayer::Saved().Gold.Number(), Player().Gold.Number());
    EXPECT_EQ(SavedLevel("atk"), Level("atk"));
    EXPECT_FALSE(Row(menu, "atk").img_up->IsActive());
}

// Each step of a hold swells the button; the edge of the list, which clips what scrolls in it, must not cut it.
TEST_F(StatusMenu, AHeldButtonSwellsInsideTheList) {
    Player().Gold.Number(kPlentyOfGold);
    Ctr_StatusMenu& menu = Open();
    Object& button = *Row(menu, "atk").Obj_btnUp;
    const Rect list = menu.scrollView->Owner().GlobalRect();
    float widest = 1;
    // The scale is sampled right after each step, and the largest value is kept.
    Hold(Row(menu, "atk"), 3, [&](int) { widest = std::max(widest, button.scale.x); });
    // Without this the edge checks below would pass for a button that never swells.
    EXPECT_GT(widest, 1.2f);
    const Rect rest = button.GlobalRect();
    // The swelling spreads evenly from the center. A button 100 wide at scale 1.3 reaches 65 to
    // each side, and both ends must stay within the list.
    const float swollenRight = rest.Center().x + rest.width * widest / 2;
    EXPECT_LE(swollenRight, list.Max().x);
    EXPECT_GE(rest.Center().x - rest.width * widest / 2, list.x);
}

TEST_F(StatusMenu, AShortfallCutsTheBatchForTheRestOfTheHold) {
    const TableData_Upgrade& attack = *Tables().FindUpgrade("atk");
    // Arguments go rate first, then base price, then the level to be bought. The same order is
    // used wherever the price is worked out here.
    const auto price = [&](int level) { return Ctr_ItemStatus::UpgradeNeedGold(attack.gold_rate, attack.gold, level); };
    Player().Gold.Number(kPlentyOfGold);
    Ctr_StatusMenu& menu = Open();
    const std::vector<int> bought = Hold(Row(menu, "atk"), 90, [&](int step) {
        // The 60th step buys four levels: leave gold for two of them, then plenty again.
        if (step == 59) Player().Gold.Number(price(Level("atk") + 1) + price(Level("atk") + 2) + 1);
        // Plenty again straight after the short step, so that gold can no longer explain the small
        // batches that follow.
        if (step == 60) Player().Gold.Number(kPlentyOfGold);
    });
    ASSERT_EQ(bought.size(), 90u);
    // Step 59 still belongs to the batches of three. Step 60 would start the batches of four, but
    // the gold covers only two levels.
    EXPECT_EQ(bought[58], 3);
    EXPECT_EQ(bought[59], 2);
    // Steps 61 to 90 would buy four or five levels each by the usual growth. They stay at two or
    // fewer because the cut lasts until the release.
    EXPECT_EQ(*std::max_element(bought.begin() + 60, bought.end()), 2);
}

TEST_F(StatusMenu, AHoldEndsByItselfWhenTheGoldRunsOutAndThenThePriceIsRed) {
    const TableData_Upgrade& attack = *Tables().FindUpgrade("atk");
    const auto price = [&](int level) { return Ctr_ItemStatus::UpgradeNeedGold(attack.gold_rate, attack.gold, level); };
    SetLevel("atk", 10);
    // Exactly three levels' worth from level 10, so the hold must end at 13 with no gold left.
    Player().Gold.Number(price(11) + price(12) + price(13));
    Ctr_StatusMenu& menu = Open();
    Frame().ChangePowerCtr->InitSet();
    Ctr_ItemStatus& row = Row(menu, "atk");

    Press(*row.Obj_btnUp);
    // Long enough for the three steps and for the hold to end by itself, with the button still
    // down.
    Game().RunSeconds(1);
    EXPECT_EQ(Level("atk"), 13);
    EXPECT_FALSE(row.isClickOn()) << "before the release";
    EXPECT_FALSE(row.img_up->IsActive());
    EXPECT_TRUE(Frame().ChangePowerCtr->IsActive()) << "the power notice";
    EXPECT_EQ(TestPlayer::Saved().Gold.Number(), 0);
    Release(*row.Obj_btnUp);

    EXPECT_EQ(row.lbl_price->color, Color::Red);
    // With no gold a new press does not even start a hold.
    Press(*row.Obj_btnUp);
    EXPECT_FALSE(row.isClickOn());
    Release(*row.Obj_btnUp);

    // The gold is written straight to the player, so the label stays red until the refresh puts
    // its own color back.
    Player().Gold.Number(price(14));
    menu.RefreshUI_Status();
    EXPECT_EQ(row.lbl_price->color, row.Color_Ori);
    // A press released at once still buys its level, since the first step belongs to the press and
    // not to the wait after it.
    Press(*row.Obj_btnUp);
    Release(*row.Obj_btnUp);
    EXPECT_EQ(Level("atk"), 14);
}

TEST_F(StatusMenu, AHoldStopsAtTheTopLevelAndTheRowGoesLast) {
    // A low top level, set before the menu opens, keeps the hold short.
    Editable(Tables().FindUpgrade("atk")).max_lv = 20;
    Player().Gold.Number(kPlentyOfGold);
    Ctr_StatusMenu& menu = Open();
    Ctr_ItemStatus& row = Row(menu, "atk");
    // The row has to start in first place, or the move to the last place checked at the end would
    // prove nothing.
    ASSERT_EQ(row.Owner().SiblingIndex(), 0);
    // Thirty steps are allowed but fewer come back: at the top level the hold switches itself off
    // and Hold leaves its loop.
    const std::vector<int> bought = Hold(row, 30);
    EXPECT_EQ(bought.size(), 19u);
    EXPECT_EQ(bought.back(), 1) << "a batch of two, cut at the top";
    EXPECT_EQ(Level("atk"), 20);
    EXPECT_TRUE(row.Obj_btnMax->IsActive());
    EXPECT_EQ(row.Owner().SiblingIndex(), menu.scrollView->content->ChildCount() - 1);
}

TEST_F(StatusMenu, HidingTheMenuMidHoldEndsTheHoldAndTheButtonWorksAgain) {
    Player().Gold.Number(kPlentyOfGold);
    Ctr_StatusMenu& menu = Open();
    Ctr_ItemStatus& row = Row(menu, "atk");
    Press(*row.Obj_btnUp);
    Game().RunSeconds(0.5f);
    // Hiding the menu must end the hold at once. The button is still down at this point, so no
    // release has helped.
    menu.SetActive(false);
    EXPECT_FALSE(row.isClickOn());
    EXPECT_FALSE(row.img_up->IsActive());
    // The release arrives while the menu is hidden, and must not leave the button stuck for the
    // next press.
    Release(*row.Obj_btnUp);

    menu.SetActive(true);
    Game().RunFrames();
    const int level = Level("atk");
    Press(*row.Obj_btnUp);
    // Exactly one level, bought by the press itself: neither a step left over from the old hold
    // nor a dead button.
    EXPECT_EQ(Level("atk"), level + 1);
    Release(*row.Obj_btnUp);
}

TEST_F(StatusMenu, ARowWaitsUnderItsLockForTheLevelOfAnotherStat) {
    const TableData_Upgrade& drain = *Tables().FindUpgrade("mp_drain");
    // The rest of the test moves the mana level, so it ends here if the table ties this stat to
    // another one.
    ASSERT_EQ(drain.unlock_type, "mp");
    SetLevel("mp_drain", 0);
    // One level short of the condition, which the lock text then names in full.
    SetLevel("mp", drain.unlock_lv - 1);
    Player().Gold.Number(kPlentyOfGold);
    Ctr_StatusMenu& menu = Open(Language::English);
    Ctr_ItemStatus& row = Row(menu, "mp_drain");
    EXPECT_TRUE(row.Obj_Locked->IsActive());
    EXPECT_EQ(row.lbl_lv->Text(), "Lv.0");
    EXPECT_EQ(row.lbl_lock->Text(), "Unlocks at Mana Lv.30");
    EXPECT_EQ(row.lbl_detail->Text(), Localize(drain.label, "0.05"));
    // The price shown is that of level 2 although the stat is at 0. Lifting the lock brings it to
    // level 1 for free, so 2 is the first level that costs gold.
    EXPECT_EQ(row.lbl_price->Text(), AmountText(Ctr_ItemStatus::UpgradeNeedGold(drain.gold_rate, drain.gold, 2)));
    EXPECT_FALSE(CanTap(row.Obj_btnUp->Get<Button>()));

    SetLevel("mp", drain.unlock_lv);
    // The refresh does more than redraw: it lifts the lock, raises the stat from 0 to 1 and saves
    // it.
    menu.RefreshUI_Status();
    EXPECT_FALSE(row.Obj_Locked->IsActive());
    EXPECT_EQ(SavedLevel("mp_drain"), 1);
    EXPECT_TRUE(CanTap(row.Obj_btnUp->Get<Button>()));
}

TEST_F(StatusMenu, PagesOpenWithTheBestStageAndTheDotsFollowTheStones) {
    Ctr_StatusMenu& menu = Open();
    // Going to another tab hides the menu, so the checks below show that CheckStatusNoti works
    // without it being on screen.
    Frame().OnClickMenuTab(InGameUiMgr::SkillTab);
    OpenAbilityPages(2);
    // Exactly the price of one change, the least that lights the dots.
    Player().Stone.Number(Common().ability_pay);
    menu.CheckStatusNoti();
    EXPECT_EQ(Player().List_Slot_Ability2.size(), 4u) << "filled while the menu is hidden";
    EXPECT_TRUE(Player().List_Slot_Ability3.empty());
    EXPECT_FALSE(menu.Obj_LockAbility->IsActive());
    EXPECT_FALSE(menu.Obj_LockAbility2->IsActive());
    EXPECT_TRUE(menu.Obj_LockAbility3->IsActive());
    // A page has a dot when it is open, the stones cover a change and at least one slot is
    // unlocked. The third page fails on the first condition. The dot of the menu itself follows
    // from the pages.
    EXPECT_TRUE(menu.Obj_NotiAbility1->IsActive());
    EXPECT_TRUE(menu.Obj_NotiAbility2->IsActive());
    EXPECT_FALSE(menu.Obj_NotiAbility3->IsActive());
    EXPECT_TRUE(menu.Obj_NotiMenuStat->IsActive());

    // Locks every slot of the first page only, so just that page loses its dot.
    for (AbilityInfo& slot : Player().List_Slot_Ability) slot.locked = true;
    menu.CheckStatusNoti();
    EXPECT_FALSE(menu.Obj_NotiAbility1->IsActive()) << "all of its slots are locked";
    // One stone short. The second page still has unlocked slots, so the price alone puts out the
    // remaining dots.
    Player().Stone.Number(Common().ability_pay - 1);
    menu.CheckStatusNoti();
    EXPECT_FALSE(menu.Obj_NotiAbility->IsActive());
    EXPECT_FALSE(menu.Obj_NotiMenuStat->IsActive());
}

TEST_F(StatusMenu, LockedTabsAndPagesToastTheirUnlockStage) {
    // The best stage equals the unlock stage, which is not enough: a page opens one stage beyond
    // it.
    Player().Max_Stage.Number(Common().unlock_ability);
    Ctr_StatusMenu& menu = Open(Language::English);
    Tap(menu.Tab_Ability->Owner());
    EXPECT_EQ(Toast(), Localize(Common().unlock_text, Common().unlock_ability));
    EXPECT_FALSE(menu.Obj_PanAbility->IsActive());
    Tap(menu.Tab_Artifact->Owner());
    // The artifact tab has no stage of its own; it opens together with the first artifact slot.
    EXPECT_EQ(Toast(), Localize(Common().unlock_text, Common().list_unlock_artifact_slot[0]));

    OpenAbilityPages(1);
    // The stage was changed behind the menu's back, so its locks have to be brought up to date
    // before the tab can be tapped.
    menu.CheckStatusNoti();
    Tap(menu.Tab_Ability->Owner());
    ASSERT_TRUE(menu.Obj_PanAbility->IsActive());
    Tap(menu.Tab_AbilityGroup3->Owner());
    EXPECT_EQ(Toast(), UnlockText(Common().unlock_ability3));
    // A tap on a locked page leaves the selection where it was, on the first page.
    EXPECT_EQ(menu.SelectAbilityGroup, 0);
}

TEST_F(StatusMenu, ARerollPaysOnceAndChangesOnlyTheUnlockedSlots) {
    OpenAbilityPages(2);
    Player().Stone.Number(1000);
    Ctr_StatusMenu& menu = Open();
    Tap(menu.Tab_Ability->Owner());
    Tap(menu.Tab_AbilityGroup2->Owner());
    // Pages are counted from 0, so this is the second one, and List_Slot_Ability2 holds its slots.
    ASSERT_EQ(menu.SelectAbilityGroup, 1);
    Tap(menu.AbilityCtrs[0]->Tab_Lock->Owner());
    Tap(menu.AbilityCtrs[1]->Tab_Lock->Owner());
    const std::vector<AbilityInfo> before = Player().List_Slot_Ability2;
    // Copied after the locks were set and checked before the change, as the comparison below
    // depends on exactly two locked slots.
    ASSERT_TRUE(before[0].locked && before[1].locked && !before[2].locked);

    Tap(*menu.Obj_btnChangeAbility);
    Game().RunSeconds(1);
    // One price for the whole page, however many slots change.
    EXPECT_EQ(TestPlayer::Saved().Stone.Number(), 1000 - Common().ability_pay);
    const std::vector<AbilityInfo> after = TestPlayer::Saved().List_Slot_Ability2;
    for (int slot = 0; slot < 4; ++slot) {
        // A slot counts as unchanged only if both its ability and its value are the same. The
        // locked slots 0 and 1 must be, the open slots 2 and 3 must not.
        const bool same = after[slot].id == before[slot].id && after[slot].val.Number() == before[slot].val.Number();
        EXPECT_EQ(same, slot < 2) << slot;
    }
    EXPECT_EQ(menu.AbilityCtrs[2]->lbl_ability->Text(),
              Localize(Tables().FindAbility(after[2].id)->label, CutToTenths(after[2].val.Number())));

    Tap(menu.Tab_AbilityEquip->Owner());
    // The page in use is stored apart from the page on view, and also counts from 0.
    EXPECT_EQ(TestPlayer::Saved().SelectAbility, 1);
    EXPECT_TRUE(menu.Tab_AbilityEquip->isOn());

    // With the last two slots locked as well there is nothing to change, so the tap gives a toast
    // and the stones stay as they were.
    Tap(menu.AbilityCtrs[2]->Tab_Lock->Owner());
    Tap(menu.AbilityCtrs[3]->Tab_Lock->Owner());
    Tap(*menu.Obj_btnChangeAbility);
    EXPECT_EQ(Toast(), Localize("특성 슬롯이 모두 잠겨있습니다."));
    EXPECT_EQ(Player().Stone.Number(), 1000 - Common().ability_pay);
}

TEST_F(StatusMenu, AQuickTapThatRollsGradeSixStillSaysSo) {
    OpenAbilityPages(1);
    Player().Stone.Number(1000);
    // The list goes by grade, starting with grade 1. All the weight is on the sixth entry, so any
    // roll gives grade six.
    Tables().DataCommon().list_ability_rate = {0, 0, 0, 0, 0, 100, 0};
    Ctr_StatusMenu& menu = Open();
    Tap(menu.Tab_Ability->Owner());
    Tap(*menu.Obj_btnChangeAbility);
    // The alert comes with the result and not with the tap. The button is up again by then, so the
    // roll has to finish and report without being held.
    EXPECT_FALSE(Frame().DialogCtr->Obj_PanAlert->IsActive());
    Game().RunSeconds(0.5f);
    EXPECT_TRUE(Frame().DialogCtr->Obj_PanAlert->IsActive());
    EXPECT_EQ(Frame().DialogCtr->lbl_alert->Text(), Localize("S등급 이상 특성이 개방되었습니다."));
    EXPECT_EQ(Player().Stone.Number(), 1000 - Common().ability_pay);
    // The change is over: the button is no longer held and its effect is switched off, after a
    // single payment.
    EXPECT_FALSE(menu.isClickOnBtnAbility());
    EXPECT_FALSE(menu.Obj_ChangeOnAbility->IsActive());
}

// The artifact panel, its popups and the reveal, for a player whose first three slots are open.
class Artifacts : public StatusMenu {
protected:
    // One stage past the third slot's unlock value, so slots 0 to 2 are open and slot 3 is locked.
    // The 1000 AP are the base from which the tests work out their balances.
    Artifacts() {
        Player().Max_Stage.Number(Common().list_unlock_artifact_slot[2] + 1);
        Player().AP.Number(1000);
    }

    static ArtifactInfo Artifact(std::string id, int grade, std::vector<std::pair<const char*, float>> effects = {}) {
        ArtifactInfo artifact{std::move(id), grade};
        for (const auto& [type, value] : effects)
            artifact.list_effect.push_back({type, AppDefines::Crypt_Float(value)});
        return artifact;
    }
    // Replaces everything the player owns and wears. The slots are filled up to four with empty
    // ids, so {"ring001"} becomes ring001 and three empty slots. An open panel shows the change
    // after RefreshUI_Artifact.
    static void Own(std::vector<ArtifactInfo> artifacts, std::vector<std::string> slots = {}) {
        Player().List_Artifact = std::move(artifacts);
        slots.resize(4);
        Player().List_Slot_Artifact = std::move(slots);
    }

    Ctr_StatusMenu& OpenPanel(Language language = Language::Korean) {
        Ctr_StatusMenu& menu = Open(language);
        Tap(menu.Tab_Artifact->Owner());
        return menu;
    }
    // Cells follow the order of the player's list, so the index of an owned artifact is also that
    // of its cell.
    static Ctr_ItemArtifact& Cell(Ctr_StatusMenu& menu, int i) {
        return menu.scrollView_Artifact->content->Child(i).Get<Ctr_ItemArtifact>();
    }
    // Opens the detail popup by a tap on the artifact's cell.
    Ctr_PopSelectArtifact& Detail(Ctr_StatusMenu& menu, std::string_view id) {
        const auto& owned = Player().List_Artifact;
        // The id has to be owned: for an unknown one the position would be the size of the list,
        // which is no artifact's cell.
        const auto at = std::ranges::find(owned, id, &ArtifactInfo::id) - owned.begin();
        Tap(Cell(menu, static_cast<int>(at)).CVG_Root->Owner());
        EXPECT_TRUE(menu.PopSelectArtifactCtr->IsLive());
        return *menu.PopSelectArtifactCtr;
    }
    // Looks for the control by name below the popup's own object, so a control of the same name
    // elsewhere is not hit. A missing control ends only this helper and marks the test as failed;
    // the caller goes on.
    void TapIn(const Component& popup, std::string_view control) {
        Object* found = popup.Owner().FindDescendant(control);
        ASSERT_TRUE(found) << control;
        Tap(*found);
    }
    static int AP() { return Player().AP.Number(); }
    static std::vector<std::string> SavedSlots() { return TestPlayer::Saved().List_Slot_Artifact; }
    Ctr_Dialog& Dialog() const { return *Frame().DialogCtr; }

    // Every live label fits and, but in Korean, shows no Korean. Set TOVRIN_GALLERY to keep a picture named `shot`.
    void ExpectReadable(const std::string& shot) {
        Game().RunSeconds(3);
        frame.Picture("artifact_" + shot);
        TestFrame::ExpectReadable(shot);
    }
};

TEST_F(Artifacts, TheGridShowsTenPlacesAtLeastAndEveryOwnedArtifact) {
    Ctr_StatusMenu& empty = OpenPanel();
    const int cells = empty.scrollView_Artifact->content->ChildCount();
    // There is a cell for every artifact the player may own, and cells are switched on and off
    // rather than made on demand.
    ASSERT_GE(cells, Common().artifact_have_max);
    for (int i = 0; i < cells; ++i) {
        Ctr_ItemArtifact& cell = Cell(empty, i);
        // Ten places are shown even to a player who owns nothing. They are fully transparent and
        // take no taps, but they keep the grid's shape.
        EXPECT_EQ(cell.IsActive(), i < 10) << i;
        if (i < 10) {
            EXPECT_EQ(cell.CVG_Root->alpha, 0) << i;
            EXPECT_FALSE(cell.CVG_Root->interactable) << i;
        }
    }
    EXPECT_TRUE(empty.Obj_EmptyArtifact->IsActive());
    EXPECT_EQ(empty.lbl_cntArtifact->Text(), FillText("(0/{0})", Common().artifact_have_max));
    EXPECT_TRUE(empty.List_CtrSlotArtifact[3]->Obj_Locked->IsActive());
    EXPECT_FALSE(empty.List_CtrSlotArtifact[2]->Obj_Locked->IsActive());

    std::vector<ArtifactInfo> twelve;
    // The ids run from belt010 to belt021.
    for (int i = 0; i < 12; ++i) twelve.push_back(Artifact(FillText("belt0{0}", 10 + i), 3));
    // Index 4 is belt014, which is also the one worn, so a single cell has to show both marks. Its
    // neighbor shows that the mark is not given to all.
    twelve[4].locked = true;
    Own(twelve, {"belt014"});
    empty.RefreshUI_Artifact();
    for (int i = 0; i < cells; ++i) {
        Ctr_ItemArtifact& cell = Cell(empty, i);
        // Twelve is more than the minimum of ten, so the grid now follows the number owned.
        EXPECT_EQ(cell.IsActive(), i < 12) << i;
        if (i < 12) {
            EXPECT_EQ(cell.nowId, twelve[i].id);
        }
    }
    EXPECT_TRUE(Cell(empty, 4).Obj_Locked->IsActive());
    EXPECT_TRUE(Cell(empty, 4).Obj_Equiped->IsActive());
    EXPECT_FALSE(Cell(empty, 5).Obj_Equiped->IsActive());
    EXPECT_FALSE(empty.Obj_EmptyArtifact->IsActive());
    EXPECT_EQ(empty.lbl_cntArtifact->Text(), FillText("(12/{0})", Common().artifact_have_max));
}

TEST_F(Artifacts, AnIdBeyondTheArtBorrowsAnIconOfItsKind) {
    Own({Artifact("earring011", 3, {{"atk", 60}}), Artifact("ring007", 4)});
    Ctr_StatusMenu& menu = OpenPanel();
    // The eleventh earring has no picture, so the first one stands in. The seventh ring has its
    // own and keeps it.
    EXPECT_EQ(Cell(menu, 0).TR_IconRoot->ShownId(), "earring001");
    EXPECT_EQ(Cell(menu, 1).TR_IconRoot->ShownId(), "ring007");
    EXPECT_EQ(Cell(menu, 1).TR_GradeRoot->ShownId(), "4");
}

TEST_F(Artifacts, TheDetailNamesTheEffectsAndPricesItsGrade) {
    Own({Artifact("earring003", 5, {{"atk", 212.37f}, {"hp", 40}, {"def", 5.04f}}), Artifact("glove002", 7)});
    // Index 4 is the entry for grade 5, since the AP lists start at grade 1. The AP equal the
    // price of a change exactly, which leaves that price white, while the dearer grade-up turns
    // red.
    Player().AP.Number(Common().list_need_change_artifact_ap[4]);
    Ctr_StatusMenu& menu = OpenPanel(Language::English);
    Ctr_PopSelectArtifact& detail = Detail(menu, "earring003");
    const auto name = [](const char* type) { return Localize(Tables().FindArtifactEff(5, type)->name); };
    // The title strings the effects' names together in the order of the list, in front of the word
    // for the kind of artifact.
    EXPECT_EQ(detail.lbl_title->Text(), Localize("{0} 귀걸이", name("atk") + " " + name("hp") + " " + name("def")));
    // Values are cut to tenths, not rounded, and an empty decimal is dropped: 212.37 gives 212.3,
    // 40 stays 40 and 5.04 gives 5.
    EXPECT_EQ(detail.lbl_eff->Text(), Localize(Tables().FindArtifactEff(5, "atk")->eff_name, "212.3") + "\n" +
                                          Localize(Tables().FindArtifactEff(5, "hp")->eff_name, "40") + "\n" +
                                          Localize(Tables().FindArtifactEff(5, "def")->eff_name, "5"));
    EXPECT_EQ(detail.lbl_break->Text(), FillText("+{0}", Common().list_break_artifact_get_ap[4]));
    EXPECT_EQ(detail.lbl_change->color, Color::White) << "the AP just cover it";
    EXPECT_EQ(detail.lbl_gadeUp->color, Color::Red);
    EXPECT_FALSE(detail.Obj_LockGradeUp->IsActive());

    TapIn(detail, "BtnClick_GradeUp");
    EXPECT_EQ(Player().List_Artifact[0].id, "earring003") << "too few AP";
    EXPECT_TRUE(detail.IsLive());

    detail.ClosePopup();
    // More than enough AP, so only the top grade can be the reason for the refusal below.
    Player().AP.Number(100'000);
    Ctr_PopSelectArtifact& top = Detail(menu, "glove002");
    // Without effects the place for the names in the title stays empty.
    EXPECT_EQ(top.lbl_title->Text(), Localize("{0} 장갑", ""));
    EXPECT_TRUE(top.Obj_LockGradeUp->IsActive());
    TapIn(top, "BtnClick_GradeUp");
    EXPECT_EQ(AP(), 100'000);
    EXPECT_EQ(Player().List_Artifact[1].grade, 7);
}

TEST_F(Artifacts, AGradeUpAndAChangePayTheirPriceAndKeepTheSlot) {
    Own({Artifact("ring001", 3, {{"mp", 12}}), Artifact("belt002", 4, {{"atk", 120}, {"hp", 30}})}, {"ring001"});
    Ctr_StatusMenu& menu = OpenPanel();

    TapIn(Detail(menu, "ring001"), "BtnClick_GradeUp");
    // The price goes by the grade before the step: grade 3 is index 2.
    const int gradeUp = Common().list_need_upgrade_artifact_ap[2];
    EXPECT_EQ(TestPlayer::Saved().AP.Number(), 1000 - gradeUp);
    // A raised artifact gets a new id. The slot is the surest way to find it, as it must now hold
    // the new id in place of ring001.
    const std::string raised = SavedSlots()[0];
    const ArtifactInfo& up = *FindById(Player().List_Artifact, raised);
    EXPECT_EQ(up.grade, 4);
    // The effect it had stays first in the list, ahead of any that the higher grade adds.
    EXPECT_EQ(up.list_effect.front().id, "mp");
    EXPECT_FALSE(FindById(Player().List_Artifact, "ring001"));
    EXPECT_FALSE(menu.PopSelectArtifactCtr->IsActive());
    Ctr_GetArtifact& reveal = *menu.PopGetArtifactCtr;
    EXPECT_TRUE(reveal.IsLive());
    EXPECT_EQ(reveal.NowId, raised);
    EXPECT_TRUE(reveal.Obj_lblCompleteGradeUp->IsActive());
    EXPECT_FALSE(reveal.Obj_lblCompleteNew->IsActive());
    EXPECT_EQ(menu.lbl_AP->Text(), std::to_string(1000 - gradeUp));
    // The reveal has to run to its end first, because its close button takes no taps before that.
    Game().RunSeconds(3);
    TapIn(reveal, "BtnClick_Close");

    TapIn(Detail(menu, "belt002"), "BtnClick_Change");
    // Grade 4 is index 3. A change costs AP and gives a new id too, but the grade stays 4.
    const int change = Common().list_need_change_artifact_ap[3];
    EXPECT_EQ(TestPlayer::Saved().AP.Number(), 1000 - gradeUp - change);
    const PlayerData saved = TestPlayer::Saved();
    EXPECT_FALSE(FindById(saved.List_Artifact, "belt002"));
    ASSERT_TRUE(FindById(saved.List_Artifact, reveal.NowId));
    EXPECT_EQ(FindById(saved.List_Artifact, reveal.NowId)->grade, 4);
    // The belt was not worn, so the slot still holds the raised ring.
    EXPECT_EQ(saved.List_Slot_Artifact[0], raised);
    EXPECT_TRUE(reveal.Obj_lblCompleteChange->IsActive());
    EXPECT_FALSE(reveal.Obj_lblCompleteGradeUp->IsActive());
}

TEST_F(Artifacts, EquippingFillsTheFirstOpenEmptySlotAndElseAsksWhichToReplace) {
    Own({Artifact("ring001", 3), Artifact("ring002", 3), Artifact("ring003", 3), Artifact("ring004", 4)}, {"ring001"});
    Ctr_StatusMenu& menu = OpenPanel();
    // A slot's dot means that it is open and empty while the player has an artifact to put in it.
    // Slot 0 is taken, slot 1 is not.
    EXPECT_TRUE(menu.List_CtrSlotArtifact[1]->Obj_Noti->IsActive());
    EXPECT_FALSE(menu.List_CtrSlotArtifact[0]->Obj_Noti->IsActive());
    EXPECT_TRUE(menu.Obj_NotiArtifact->IsActive());

    TapIn(Detail(menu, "ring003"), "BtnClick_Equip");
    TapIn(Detail(menu, "ring002"), "BtnClick_Equip");
    // Slots fill in the order of equipping and not in that of the list, so ring003 comes before
    // ring002.
    EXPECT_EQ(SavedSlots(), (std::vector<std::string>{"ring001", "ring003", "ring002", ""}));
    // ring004 is still unused, but no open slot is empty any more, so the tab's dot goes out.
    EXPECT_FALSE(menu.Obj_NotiArtifact->IsActive());
    EXPECT_TRUE(menu.List_CtrSlotArtifact[1]->Obj_PanIconRoot->IsActive());
    EXPECT_TRUE(Cell(menu, 2).Obj_Equiped->IsActive());

    TapIn(Detail(menu, "ring004"), "BtnClick_Equip");
    Ctr_PopEquipArtifact& choice = *menu.PopEquipArtifactCtr;
    ASSERT_TRUE(choice.IsLive()) << "no open slot is empty";
    EXPECT_FALSE(menu.PopSelectArtifactCtr->IsActive());
    // The fingers point only at the slots that can be chosen, which leaves out the locked fourth
    // one.
    EXPECT_TRUE(choice.Obj_Fingers[2]->IsActive());
    EXPECT_FALSE(choice.Obj_Fingers[3]->IsActive());
    Tap(choice.list_slot[3]->Owner());
    EXPECT_FALSE(choice.IsActive()) << "a locked slot closes it";
    EXPECT_EQ(SavedSlots()[3], "");

    // The choice was closed by the locked slot, so the artifact has to be equipped again from its
    // detail.
    TapIn(Detail(menu, "ring004"), "BtnClick_Equip");
    Tap(choice.list_slot[0]->Owner());
    EXPECT_EQ(SavedSlots(), (std::vector<std::string>{"ring004", "ring003", "ring002", ""}));
    EXPECT_TRUE(FindById(Player().List_Artifact, "ring001")) << "replaced, still owned";

    // An artifact is worn in one slot at most. Moving ring003 from slot 1 to slot 0 empties slot 1
    // and pushes out ring004.
    menu.SetSlotArtifact(0, "ring003");
    EXPECT_EQ(SavedSlots(), (std::vector<std::string>{"ring003", "", "ring002", ""}));
}

TEST_F(Artifacts, ALockedSlotToastsItsStageAnEmptyOneOpensNothingAndTheInfoButtonShowsTheGrades) {
    Ctr_StatusMenu& menu = OpenPanel(Language::English);
    Tap(menu.List_CtrSlotArtifact[3]->Owner());
    EXPECT_EQ(Toast(), UnlockText(Common().list_unlock_artifact_slot[3]));
    Tap(menu.List_CtrSlotArtifact[0]->Owner());
    EXPECT_FALSE(menu.PopSelectArtifactCtr->IsActive());
    Tap(*menu.Obj_PanArtifact->FindDescendant("BtnClick_ArtifactTable"));
    EXPECT_EQ(Dialog().lbl_rateTitle->Text(), Localize("*아티팩트 등급표*"));
}

TEST_F(Artifacts, ABreakAsksFirstAndPaysTheGradesAP) {
    Own({Artifact("ring001", 5, {{"atk", 200}, {"hp", 40}, {"mp", 40}}), Artifact("ring002", 3)}, {"ring001"});
    Ctr_StatusMenu& menu = OpenPanel();
    Ctr_PopSelectArtifact& detail = Detail(menu, "ring001");
    TapIn(detail, "BtnClick_Break");
    ASSERT_TRUE(Dialog().Obj_PanConfirm->IsActive());
    EXPECT_EQ(Dialog().lbl_confirm->Text(), Localize("아티팩트를 분해 하시겠습니까?"));
    // Refusing keeps both artifacts and leaves the detail open, so the button can be tapped again
    // without finding the cell anew.
    Dialog().BtnClick_Confirm(false);
    EXPECT_EQ(Player().List_Artifact.size(), 2u);
    EXPECT_TRUE(detail.IsLive());

    TapIn(detail, "BtnClick_Break");
    Dialog().BtnClick_Confirm(true);
    const PlayerData saved = TestPlayer::Saved();
    EXPECT_EQ(saved.List_Artifact.size(), 1u);
    // The broken artifact was worn, so its slot must be emptied with it, or the slot would name an
    // artifact that no longer exists.
    EXPECT_EQ(saved.List_Slot_Artifact[0], "");
    EXPECT_EQ(saved.AP.Number(), 1000 + Common().list_break_artifact_get_ap[4]);
    EXPECT_FALSE(detail.IsActive());
    // With one artifact left the second cell goes back to being an empty place that takes no taps.
    EXPECT_FALSE(Cell(menu, 1).CVG_Root->interactable);
}

TEST_F(Artifacts, BreakAllTakesOnlyUnequippedArtifactsUpToGradeFour) {
    // Neither of the two qualifies: the ring is worn and the belt's grade is above four. The
    // question is then not asked at all.
    Own({Artifact("ring001", 3), Artifact("belt001", 5)}, {"ring001"});
    Ctr_StatusMenu& menu = OpenPanel();
    Tap(*menu.Obj_PanArtifact->FindDescendant("BtnClick_AllbreakArtifact"));
    EXPECT_FALSE(Dialog().Obj_PanConfirm->IsActive()) << "nothing to break";

    // Now ring002 and ring003 qualify, one of grade 3 and one of grade 4, next to one that is worn
    // and one of too high a grade.
    Own({Artifact("ring001", 3), Artifact("ring002", 3), Artifact("ring003", 4), Artifact("belt001", 5)}, {"ring001"});
    Tap(*menu.Obj_PanArtifact->FindDescendant("BtnClick_AllbreakArtifact"));
    ASSERT_TRUE(Dialog().Obj_PanConfirm->IsActive());
    Dialog().BtnClick_Confirm(false);
    EXPECT_EQ(Player().List_Artifact.size(), 4u);

    Tap(*menu.Obj_PanArtifact->FindDescendant("BtnClick_AllbreakArtifact"));
    Dialog().BtnClick_Confirm(true);
    const PlayerData saved = TestPlayer::Saved();
    std::vector<std::string> left;
    for (const ArtifactInfo& artifact : saved.List_Artifact) left.push_back(artifact.id);
    // What is left keeps its order, and the worn ring is still there.
    EXPECT_EQ(left, (std::vector<std::string>{"ring001", "belt001"}));
    const auto& pays = Common().list_break_artifact_get_ap;
    // One grade 3 and one grade 4 were broken, so the pay is the sum of indices 2 and 3.
    EXPECT_EQ(saved.AP.Number(), 1000 + pays[2] + pays[3]);
    EXPECT_EQ(menu.lbl_cntArtifact->Text(), FillText("(2/{0})", Common().artifact_have_max));
}

TEST_F(Artifacts, TheRevealShowsTheCellThenTheTitleThenEachEffectLine) {
    Own({Artifact("necklace004", 3, {{"cri_atk", 7.99f}}),
         Artifact("glove001", 6, {{"atk", 400}, {"hp", 80}, {"mp", 70}, {"def", 7}})});
    Ctr_StatusMenu& menu = OpenPanel();
    Ctr_GetArtifact& reveal = *menu.PopGetArtifactCtr;
    reveal.ShowGetNew("necklace004");
    Game().RunFrames(2);
    EXPECT_TRUE(reveal.Obj_lblCompleteNew->IsActive());
    // The popup cannot be closed while the reveal is running, and the title is not there yet.
    EXPECT_FALSE(reveal.Btn_Close->interactable);
    EXPECT_FALSE(reveal.lbl_title->Owner().IsActive());
    Game().RunSeconds(0.4f);
    EXPECT_EQ(reveal.ArtifactItemCtr->CVG_Root->alpha, 1);
    Game().RunSeconds(3);
    EXPECT_TRUE(reveal.Obj_PanComplete->IsActive());
    EXPECT_TRUE(reveal.Btn_Close->interactable);
    // The colors are indexed by the grade itself, unlike the AP lists, where grade 3 is index 2.
    EXPECT_EQ(reveal.lbl_title->color, reveal.Color_Grade[3]);
    // 7.99 is shown as 7.9, since values are cut and not rounded.
    EXPECT_EQ(reveal.lbl_eff->Text(), Localize(Tables().FindArtifactEff(3, "cri_atk")->eff_name, "7.9"));
    for (Object* light : {reveal.Obj_PtcGrade4, reveal.Obj_PtcGrade5, reveal.Obj_PtcGrade6, reveal.Obj_PtcGrade7}) {
        EXPECT_FALSE(light->IsActive()) << "grade 3 has none";
    }

    // Showing another artifact in the open popup starts the whole sequence again, so the finished
    // state of the last one must be gone at once.
    reveal.ShowGetNew("glove001");
    EXPECT_FALSE(reveal.Obj_PanComplete->IsActive()) << "restarted";
    Game().RunSeconds(1.7f);
    // Lines are joined by line breaks, so one break means two lines and, further down, three
    // breaks mean all four.
    EXPECT_EQ(std::ranges::count(reveal.lbl_eff->Text(), '\n'), 1) << "two of four lines so far";
    Game().RunSeconds(2);
    EXPECT_EQ(std::ranges::count(reveal.lbl_eff->Text(), '\n'), 3);
    EXPECT_TRUE(reveal.Obj_PtcGrade6->IsActive());
    TapIn(reveal, "BtnClick_Close");
    EXPECT_FALSE(reveal.IsActive());
}

// Early, with the first slot open and one artifact that the slot waits for, and then with a full hoard.
TEST_F(Artifacts, EveryArtifactScreenReadsInEachLanguage) {
    Player().Max_Stage.Number(Common().list_unlock_artifact_slot[0] + 1);
    Player().AP.Number(3);
    // The draw also puts the artifact into the player's list, which is why the detail can be
    // opened by the returned id.
    const std::string first = AppData().GetPlayerGachaArtifactNew(0, "test");
    for (const auto& [language, code] : EveryLanguage) {
        const auto expectReadable = [&](const std::string& screen) { ExpectReadable(code + ("_" + screen)); };
        Ctr_StatusMenu& early = OpenPanel(language);
        expectReadable("early");
        Detail(early, first);
        expectReadable("early_detail");
        early.PopGetArtifactCtr->ShowGetNew(first);
        expectReadable("early_reveal");
    }

    Player().Max_Stage.Number(Common().list_unlock_artifact_slot[3] + 1);
    Player().AP.Number(1000);
    // Draws until the player owns as many as allowed, so the grid is full.
    while (std::ssize(Player().List_Artifact) < Common().artifact_have_max) {
        AppData().GetPlayerGachaArtifactNew(60, "test");
    }
    // The longest title and the most lines: four effects of the top grade.
    const std::string top = AppData().GradeUpArtifact(Player().List_Artifact.back().id, 6, 0);
    // Wears artifacts 0, 7, 14 and 21 of the list, so the marks are spread over the grid and no
    // slot stays empty.
    for (int slot = 0; slot < 4; ++slot) Player().List_Slot_Artifact[slot] = Player().List_Artifact[slot * 7].id;
    for (const auto& [language, code] : EveryLanguage) {
        const auto expectReadable = [&](const std::string& screen) { ExpectReadable(code + ("_" + screen)); };
        Ctr_StatusMenu& menu = OpenPanel(language);
        expectReadable("panel");
        Ctr_PopSelectArtifact& detail = Detail(menu, top);
        expectReadable("detail");
        // All four slots are taken, so equipping opens the choice of which to replace, the next
        // screen to be checked.
        TapIn(detail, "BtnClick_Equip");
        expectReadable("slots");
        menu.PopEquipArtifactCtr->ClosePopup();
        menu.PopGetArtifactCtr->ShowGetGradeUp(top);
        expectReadable("reveal");
        menu.PopGetArtifactCtr->BtnClick_Close();
    }
}

// A player some weeks in: every page and tab open, stats at various levels, a few of them at the top.
void MakeVeteran() {
    PlayerData& player = Player();
    player.Max_Stage.Number(Common().unlock_ability3 + 1);
    player.Gold.Number(4'567'890'123);
    player.Stone.Number(12'345);
    player.AP.Number(37);
    for (size_t i = 0; i < player.List_Upgrade.size(); ++i) {
        UpStatInfo& upgrade = player.List_Upgrade[i];
        // Each stat has its own top level, so the cap is looked up for every row.
        const int top = Tables().FindUpgrade(upgrade.id)->max_lv;
        const bool atTop = upgrade.id == "mp" || upgrade.id == "dex";
        // Levels start at 58 and rise by 37 per row: 58, 95, 132 and so on. They are held one
        // below the top, so only the two named stats show as finished.
        upgrade.lv.Number(atTop ? top : std::min(top - 1, 37 * static_cast<int>(i) + 58));
    }
    for (int page = 0; page < 3; ++page) AppData().SetDefaultAbility(page);
    // Rolls the four slots of the first page, so that page shows drawn abilities in place of the
    // defaults.
    for (int slot = 0; slot < 4; ++slot) AppData().SetNowGachaAbility(0, slot, "test");
    // One locked slot among open ones, so both looks are on the page when its texts are checked.
    player.List_Slot_Ability[1].locked = true;
}

TEST_F(StatusMenu, ItsTextsFitInEveryLanguage) {
    // Called before the menu opens, and once for all languages, so each language shows the same
    // player.
    MakeVeteran();
    for (const auto& [language, code] : EveryLanguage) {
        Ctr_StatusMenu& menu = Open(language);
        const auto expectReadable = [&](const std::string& panel) {
            Game().RunSeconds(1);
            frame.Picture("status_" + panel + "_" + code);
            TestFrame::ExpectReadable(code + (" " + panel));
        };
        expectReadable("upgrade");
        Object& list = *menu.scrollView->content;
        // The last rows are out of view at first, and the finished stats are placed there.
        // Scrolling to the last one lets the second check cover them.
        menu.scrollView->ScrollTo(list.Child(list.ChildCount() - 1));
        expectReadable("upgrade_end");
        Tap(menu.Tab_Ability->Owner());
        expectReadable("ability");
        Tap(menu.Tab_Artifact->Owner());
        expectReadable("artifact");
    }
}

}  // namespace

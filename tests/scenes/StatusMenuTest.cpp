// The status menu over a loaded player, with the few parts of the in-game frame that it calls. Set TOVRIN_GALLERY to
// a folder to keep pictures of its three panels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/ChrController.h"
#include "battle/Ctr_ChangePower.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/draw/Graphics.h"
#include "engine/ui/Inspect.h"
#include "scenes/game/ProgressScreens.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/StatusMenu.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/progression/Ctr_Tuto.h"
#include "screens/upgrade/Ctr_ItemAbility.h"
#include "screens/upgrade/Ctr_ItemStatus.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/LocalizedData.h"
#include "shell/localization/LocalizedManager.h"
#include "support/TestPlayer.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Int;
using AppDefines::Crypt_Long;

constexpr int64_t kPlentyOfGold = 1'000'000'000'000'000;

// What the menu asks of the frame: toasts, the gold label, the dialog, the power notice, the missions and the mage.
// None of it is ever live, so none of it starts.
struct FrameStandIn {
    explicit FrameStandIn(Object& root) : host(root.AddHiddenChild("Frame")) {
        battle.GameUiMgr = &frame;
        frame.lbl_Gold = &Part("lbl_Gold").Add<Label>();
        frame.lbl_Gem = &Part("lbl_Gem").Add<Label>();
        frame.Pan_Toast = &Part("Pan_Toast");
        frame.lbl_toast = &frame.Pan_Toast->AddChild("lbl_toast").Add<Label>();
        frame.Pan_Quest = &Part("Pan_Quest");
        frame.TutoCtr = &Part("Tuto").Add<Ctr_Tuto>();
        frame.MissionCtr = &BuildMissionWindow(host);
        MarkMissionButton(*frame.MissionCtr, Part("Mission"), Part("Obj_LockMission"));
        frame.ChangePowerCtr = &Part("Power").Add<Ctr_ChangePower>();
        frame.ChangePowerCtr->lbl_lastPower = &Part("lbl_lastPower").Add<Label>();
        frame.ChangePowerCtr->lbl_nowPower = &Part("lbl_nowPower").Add<Label>();
        frame.ChangePowerCtr->SetActive(false);
        frame.DialogCtr = &Part("Dialog").Add<Ctr_Dialog>();
        frame.DialogCtr->Obj_PanAlert = &host.AddHiddenChild("Alert");
        frame.DialogCtr->lbl_alert = &Part("lbl_alert").Add<Label>();
        // Fallen, so that an upgrade leaves out the level-up effect and the bars, which belong to the battle.
        ChrController& mage = Part("Mage").Add<ChrController>();
        mage.NowState = ChrController::ActionState::death;
        battle.chr_PlayerList.push_back(&mage);
    }
    Object& Part(std::string name) { return host.AddChild(std::move(name)); }

    Object& host;
    InGameMgr& battle = host.AddChild("Battle").Add<InGameMgr>();
    InGameUiMgr& frame = host.AddChild("Ui").Add<InGameUiMgr>();
};

class StatusMenu : public testing::Test {
protected:
    TestEngine& Game() { return player.services.game; }

    // In `language`, over the player as `prepare` leaves it.
    Ctr_StatusMenu& Open(Language language = Language::Korean, bool shown = true) {
        LocalizedManager::Instance().ChangeGameLanguage(language);
        Object& canvas = Canvas::Create(Game().Root());
        kit::Sheet(canvas, "Sky", Fill(), Color::Hex(0x35678a));
        Object& panel = kit::Sheet(canvas, "Menu", BottomBand(615).At(0, 160));
        Ctr_StatusMenu& built = BuildStatusMenu(panel, canvas);
        panel.SetActive(shown);
        built.Obj_NotiMenuStat = kit::Dot(kit::Sheet(canvas, "Bar", BottomBand(160), theme::Night), "Obj_NotiMenuStat");
        LocalizeLabelsBelow(canvas);
        frame.frame.MenuUpgradeCtr = &built;
        Game().RunFrames(2);
        return built;
    }

    Ctr_ItemStatus& Row(Ctr_StatusMenu& menu, std::string_view id) {
        for (Ctr_ItemStatus* row : RowsOf<Ctr_ItemStatus>(*menu.scrollView->content)) {
            if (row->NowData()->_id == id) return *row;
        }
        throw std::logic_error("no row");
    }
    static int Level(std::string_view id) { return FindById(Player().List_Upgrade, id)->lv.Number(); }
    static int SavedLevel(std::string_view id) {
        PlayerData saved = TestPlayer::Saved();
        return FindById(saved.List_Upgrade, id)->lv.Number();
    }
    static void SetLevel(std::string_view id, int level) { FindById(Player().List_Upgrade, id)->lv.Number(level); }

    void Press(Object& button) {
        Control& control = button.Get<Button>();
        ScrollIntoView(control);
        Pointer::Get().QueuePress(CenterOf(control));
        Game().RunFrames();
    }
    void Release(Object& button) {
        Pointer::Get().QueueRelease(CenterOf(button.Get<Button>()));
        Game().RunFrames();
    }
    // The levels that each step of a hold buys, for as long as it lasts, up to `steps` of them.
    std::vector<int> Hold(Ctr_ItemStatus& row, int steps, const std::function<void(int step)>& between = {}) {
        const std::string id = row.NowData()->_id;
        std::vector<int> bought;
        int level = Level(id);
        Press(*row.Obj_btnUp);
        for (int frame = 0; frame < 40 * steps && static_cast<int>(bought.size()) < steps; ++frame) {
            if (Level(id) != level) {
                bought.push_back(Level(id) - level);
                level = Level(id);
                if (between) between(static_cast<int>(bought.size()));
            }
            if (!row.isClickOn()) break;
            Game().RunFrames();
        }
        Release(*row.Obj_btnUp);
        return bought;
    }

    void Tap(Object& button) {
        Press(button);
        Release(button);
    }
    static void OpenAbilityPages(int pages) {
        const int stages[] = {Common().unlock_ability, Common().unlock_ability2, Common().unlock_ability3};
        Player().Max_Stage.Number(stages[pages - 1] + 1);
        AppData().SetDefaultAbility(0);
    }
    std::string Toast() const { return frame.frame.lbl_toast->Text(); }

    TestPlayer player;
    FrameStandIn frame{Game().Root()};
};

TEST_F(StatusMenu, PricesClimbByBlocksOfFiveLevels) {
    auto& attack = Editable(Tables().FindUpgrade("atk"));
    attack.gold = 100;
    attack.gold_rate = 10;
    for (const auto& [level, price] : {std::pair{1, 110}, {5, 150}, {6, 170}, {7, 190}, {10, 250}}) {
        EXPECT_EQ(Ctr_ItemStatus::UpgradeNeedGold(10, 100, level), price) << level;
    }
    SetLevel("atk", 5);
    Ctr_StatusMenu& menu = Open();
    EXPECT_EQ(Row(menu, "atk").lbl_price->Text(), "170");
    EXPECT_EQ(Row(menu, "atk").lbl_lv->Text(), "Lv.5");
}

TEST_F(StatusMenu, AHeldUpgradeBuysGrowingBatchesAndSavesEachStep) {
    Player().Gold.Number(kPlentyOfGold);
    Ctr_StatusMenu& menu = Open();
    const std::vector<int> bought = Hold(Row(menu, "atk"), 200);
    ASSERT_EQ(bought.size(), 200u);
    for (const auto& [step, levels] : {std::pair{19, 1}, {20, 2}, {39, 2}, {40, 3}, {179, 9}, {180, 10}, {200, 10}}) {
        EXPECT_EQ(bought[step - 1], levels) << "step " << step;
    }
    EXPECT_EQ(TestPlayer::Saved().Gold.Number(), Player().Gold.Number());
    EXPECT_EQ(SavedLevel("atk"), Level("atk"));
    EXPECT_FALSE(Row(menu, "atk").img_up->IsActive());
}

TEST_F(StatusMenu, AShortfallCutsTheBatchForTheRestOfTheHold) {
    const TableData_Upgrade& attack = *Tables().FindUpgrade("atk");
    const auto price = [&](int level) { return Ctr_ItemStatus::UpgradeNeedGold(attack.gold_rate, attack.gold, level); };
    Player().Gold.Number(kPlentyOfGold);
    Ctr_StatusMenu& menu = Open();
    const std::vector<int> bought = Hold(Row(menu, "atk"), 90, [&](int step) {
        // The 60th step buys four levels: leave gold for two of them, then plenty again.
        if (step == 59) Player().Gold.Number(price(Level("atk") + 1) + price(Level("atk") + 2) + 1);
        if (step == 60) Player().Gold.Number(kPlentyOfGold);
    });
    ASSERT_EQ(bought.size(), 90u);
    EXPECT_EQ(bought[58], 3);
    EXPECT_EQ(bought[59], 2);
    EXPECT_EQ(*std::max_element(bought.begin() + 60, bought.end()), 2);
}

TEST_F(StatusMenu, AHoldEndsByItselfWhenTheGoldRunsOutAndThenThePriceIsRed) {
    const TableData_Upgrade& attack = *Tables().FindUpgrade("atk");
    const auto price = [&](int level) { return Ctr_ItemStatus::UpgradeNeedGold(attack.gold_rate, attack.gold, level); };
    SetLevel("atk", 10);
    Player().Gold.Number(price(11) + price(12) + price(13));
    Ctr_StatusMenu& menu = Open();
    frame.frame.ChangePowerCtr->InitSet();
    Ctr_ItemStatus& row = Row(menu, "atk");

    Press(*row.Obj_btnUp);
    Game().RunSeconds(1);
    EXPECT_EQ(Level("atk"), 13);
    EXPECT_FALSE(row.isClickOn()) << "before the release";
    EXPECT_FALSE(row.img_up->IsActive());
    EXPECT_TRUE(frame.frame.ChangePowerCtr->IsActive()) << "the power notice";
    EXPECT_EQ(TestPlayer::Saved().Gold.Number(), 0);
    Release(*row.Obj_btnUp);

    EXPECT_EQ(row.lbl_price->color, Color::Red);
    Press(*row.Obj_btnUp);
    EXPECT_FALSE(row.isClickOn());
    Release(*row.Obj_btnUp);

    Player().Gold.Number(price(14));
    menu.RefreshUI_Status();
    EXPECT_EQ(row.lbl_price->color, row.Color_Ori);
    Press(*row.Obj_btnUp);
    Release(*row.Obj_btnUp);
    EXPECT_EQ(Level("atk"), 14);
}

TEST_F(StatusMenu, AHoldStopsAtTheTopLevelAndTheRowGoesLast) {
    Editable(Tables().FindUpgrade("atk")).max_lv = 20;
    Player().Gold.Number(kPlentyOfGold);
    Ctr_StatusMenu& menu = Open();
    Ctr_ItemStatus& row = Row(menu, "atk");
    ASSERT_EQ(row.Owner().SiblingIndex(), 0);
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
    menu.SetActive(false);
    EXPECT_FALSE(row.isClickOn());
    EXPECT_FALSE(row.img_up->IsActive());
    Release(*row.Obj_btnUp);

    menu.SetActive(true);
    Game().RunFrames();
    const int level = Level("atk");
    Press(*row.Obj_btnUp);
    EXPECT_EQ(Level("atk"), level + 1);
    Release(*row.Obj_btnUp);
}

TEST_F(StatusMenu, ARowWaitsUnderItsLockForTheLevelOfAnotherStat) {
    const TableData_Upgrade& drain = *Tables().FindUpgrade("mp_drain");
    ASSERT_EQ(drain.unlock_type, "mp");
    SetLevel("mp_drain", 0);
    SetLevel("mp", drain.unlock_lv - 1);
    Player().Gold.Number(kPlentyOfGold);
    Ctr_StatusMenu& menu = Open(Language::English);
    Ctr_ItemStatus& row = Row(menu, "mp_drain");
    EXPECT_TRUE(row.Obj_Locked->IsActive());
    EXPECT_EQ(row.lbl_lv->Text(), "Lv.0");
    EXPECT_EQ(row.lbl_lock->Text(), "Unlocks at Mana Lv.30");
    EXPECT_EQ(row.lbl_detail->Text(), Localize(drain.label, "0.05"));
    EXPECT_EQ(row.lbl_price->Text(), AmountText(Ctr_ItemStatus::UpgradeNeedGold(drain.gold_rate, drain.gold, 2)));
    EXPECT_FALSE(CanTap(row.Obj_btnUp->Get<Button>()));

    SetLevel("mp", drain.unlock_lv);
    menu.RefreshUI_Status();
    EXPECT_FALSE(row.Obj_Locked->IsActive());
    EXPECT_EQ(SavedLevel("mp_drain"), 1);
    EXPECT_TRUE(CanTap(row.Obj_btnUp->Get<Button>()));
}

TEST_F(StatusMenu, PagesOpenWithTheBestStageAndTheDotsFollowTheStones) {
    OpenAbilityPages(2);
    Player().Stone.Number(Common().ability_pay);
    Ctr_StatusMenu& menu = Open(Language::Korean, false);
    menu.CheckStatusNoti();
    EXPECT_EQ(Player().List_Slot_Ability2.size(), 4u) << "filled before the menu was ever shown";
    EXPECT_TRUE(Player().List_Slot_Ability3.empty());
    EXPECT_FALSE(menu.Obj_LockAbility->IsActive());
    EXPECT_FALSE(menu.Obj_LockAbility2->IsActive());
    EXPECT_TRUE(menu.Obj_LockAbility3->IsActive());
    EXPECT_TRUE(menu.Obj_NotiAbility1->IsActive());
    EXPECT_TRUE(menu.Obj_NotiAbility2->IsActive());
    EXPECT_FALSE(menu.Obj_NotiAbility3->IsActive());
    EXPECT_TRUE(menu.Obj_NotiMenuStat->IsActive());

    for (AbilityInfo& slot : Player().List_Slot_Ability) slot.locked = true;
    menu.CheckStatusNoti();
    EXPECT_FALSE(menu.Obj_NotiAbility1->IsActive()) << "all of its slots are locked";
    Player().Stone.Number(Common().ability_pay - 1);
    menu.CheckStatusNoti();
    EXPECT_FALSE(menu.Obj_NotiAbility->IsActive());
    EXPECT_FALSE(menu.Obj_NotiMenuStat->IsActive());
}

TEST_F(StatusMenu, LockedTabsAndPagesToastTheirUnlockStage) {
    Player().Max_Stage.Number(Common().unlock_ability);
    Ctr_StatusMenu& menu = Open(Language::English);
    Tap(menu.Tab_Ability->Owner());
    EXPECT_EQ(Toast(), Localize(Common().unlock_text, Common().unlock_ability));
    EXPECT_FALSE(menu.Obj_PanAbility->IsActive());
    Tap(menu.Tab_Artifact->Owner());
    EXPECT_EQ(Toast(), Localize(Common().unlock_text, Common().list_unlock_artifact_slot[0]));

    OpenAbilityPages(1);
    menu.CheckStatusNoti();
    Tap(menu.Tab_Ability->Owner());
    ASSERT_TRUE(menu.Obj_PanAbility->IsActive());
    Tap(menu.Tab_AbilityGroup3->Owner());
    EXPECT_EQ(Toast(), UnlockText(Common().unlock_ability3));
    EXPECT_EQ(menu.SelectAbilityGroup, 0);
}

TEST_F(StatusMenu, ARerollPaysOnceAndChangesOnlyTheUnlockedSlots) {
    OpenAbilityPages(2);
    Player().Stone.Number(1000);
    Ctr_StatusMenu& menu = Open();
    Tap(menu.Tab_Ability->Owner());
    Tap(menu.Tab_AbilityGroup2->Owner());
    ASSERT_EQ(menu.SelectAbilityGroup, 1);
    Tap(menu.AbilityCtrs[0]->Tab_Lock->Owner());
    Tap(menu.AbilityCtrs[1]->Tab_Lock->Owner());
    const std::vector<AbilityInfo> before = Player().List_Slot_Ability2;
    ASSERT_TRUE(before[0].locked && before[1].locked && !before[2].locked);

    Tap(*menu.Obj_btnChangeAbility);
    Game().RunSeconds(1);
    EXPECT_EQ(TestPlayer::Saved().Stone.Number(), 1000 - Common().ability_pay);
    const std::vector<AbilityInfo> after = TestPlayer::Saved().List_Slot_Ability2;
    for (int slot = 0; slot < 4; ++slot) {
        const bool same = after[slot].id == before[slot].id && after[slot].val.Number() == before[slot].val.Number();
        EXPECT_EQ(same, slot < 2) << slot;
    }
    EXPECT_EQ(menu.AbilityCtrs[2]->lbl_ability->Text(),
              Localize(Tables().FindAbility(after[2].id)->label, CutToTenths(after[2].val.Number())));

    Tap(menu.Tab_AbilityEquip->Owner());
    EXPECT_EQ(TestPlayer::Saved().SelectAbility, 1);
    EXPECT_TRUE(menu.Tab_AbilityEquip->isOn());

    Tap(menu.AbilityCtrs[2]->Tab_Lock->Owner());
    Tap(menu.AbilityCtrs[3]->Tab_Lock->Owner());
    Tap(*menu.Obj_btnChangeAbility);
    EXPECT_EQ(Toast(), Localize("특성 슬롯이 모두 잠겨있습니다."));
    EXPECT_EQ(Player().Stone.Number(), 1000 - Common().ability_pay);
}

TEST_F(StatusMenu, AQuickTapThatRollsGradeSixStillSaysSo) {
    OpenAbilityPages(1);
    Player().Stone.Number(1000);
    Tables().DataCommon().list_ability_rate = {0, 0, 0, 0, 0, 100, 0};
    Ctr_StatusMenu& menu = Open();
    Tap(menu.Tab_Ability->Owner());
    Tap(*menu.Obj_btnChangeAbility);
    EXPECT_FALSE(frame.frame.DialogCtr->Obj_PanAlert->IsActive());
    Game().RunSeconds(0.5f);
    EXPECT_TRUE(frame.frame.DialogCtr->Obj_PanAlert->IsActive());
    EXPECT_EQ(frame.frame.DialogCtr->lbl_alert->Text(), Localize("S등급 이상 특성이 개방되었습니다."));
    EXPECT_EQ(Player().Stone.Number(), 1000 - Common().ability_pay);
    EXPECT_FALSE(menu.isClickOnBtnAbility());
    EXPECT_FALSE(menu.Obj_ChangeOnAbility->IsActive());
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
        const int top = Tables().FindUpgrade(upgrade.id)->max_lv;
        const bool atTop = upgrade.id == "mp" || upgrade.id == "dex";
        upgrade.lv.Number(atTop ? top : std::min(top - 1, 37 * static_cast<int>(i) + 58));
    }
    for (int page = 0; page < 3; ++page) AppData().SetDefaultAbility(page);
    for (int slot = 0; slot < 4; ++slot) AppData().SetNowGachaAbility(0, slot, "test");
    player.List_Slot_Ability[1].locked = true;
}

TEST_F(StatusMenu, ItsTextsFitInEveryLanguage) {
    const char* folder = std::getenv("TOVRIN_GALLERY");
    MakeVeteran();
    for (const auto& [language, code] :
         {std::pair{Language::Korean, "ko"}, {Language::English, "en"}, {Language::Japanese, "ja"}}) {
        Ctr_StatusMenu& menu = Open(language);
        Object& canvas = *menu.Owner().Parent();
        const auto expectReadable = [&](const std::string& panel) {
            Game().RunSeconds(1);
            if (folder) SaveScreenshot(std::filesystem::path(folder) / ("status_" + panel + "_" + code + ".png"));
            for (Label* label : LiveLabels()) {
                EXPECT_TRUE(label->Fits()) << code << " " << panel << ": " << label->Text();
                EXPECT_TRUE(language == Language::Korean || !HasKorean(label->Text())) << code << ": " << label->Text();
            }
        };
        expectReadable("upgrade");
        Object& list = *menu.scrollView->content;
        menu.scrollView->ScrollTo(list.Child(list.ChildCount() - 1));
        expectReadable("upgrade_end");
        Tap(menu.Tab_Ability->Owner());
        expectReadable("ability");
        Tap(menu.Tab_Artifact->Owner());
        expectReadable("artifact");
        canvas.Destroy();
        Game().RunFrames();
    }
}

}  // namespace

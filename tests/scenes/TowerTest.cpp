// The tower popup and its three floors in the game scene, over the battle's world. Set TOVRIN_GALLERY to a folder to
// keep pictures of every floor.
#include <gtest/gtest.h>

#include "battle/ChrController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Inspect.h"
#include "scenes/kit/Kit.h"
#include "screens/upgrade/Ctr_PopTower.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "screens/upgrade/Ctr_TowerOrb.h"
#include "screens/upgrade/Ctr_TowerRobe.h"
#include "screens/upgrade/Ctr_TowerStaff.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/LocalizedData.h"
#include "support/TestFrame.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Int;
using AppDefines::Crypt_Long;
namespace prefs = AppDefines::constPrefKeys;

// The pointers are borrowed from the current frame and own nothing, so they must be looked up
// again after each change of scene. The floor accessors go through `tower` on every call and
// therefore follow it.
class Tower : public ::testing::Test {
protected:
    void SetUp() override {
        FindParts();
        // The gates compare strictly: a stage equal to the unlock value is still closed, as
        // ClosedFloorsAnswerWithAToast shows for floor 2. Hence the one added here, which opens
        // the floors these tests visit.
        Player().Max_Stage.Number(Common().unlock_tower3 + 1);
    }

    // Use this instead of calling frame.Enter directly, or `tower`, `mainButton` and `mage` would
    // still point at what the earlier frame held.
    void Enter(Language language) {
        frame.Enter(language);
        FindParts();
    }
    void FindParts() {
        tower = Frame().TowerCtr;
        mainButton = tower->Obj_mainBtn;
        mage = &Mage();
    }

    void Open() {
        tower->SetActive(true);
        game.RunFrames(3);
    }
    void OpenFloor(TabButton* tab) {
        Open();
        Tap(tab);
    }
    void Tap(kit::Node node) { frame.Tap(*node); }
    // Press and Release are separate so that a hold can span frames. With no frames run between
    // them, a press and release on the orb button makes exactly one roll.
    void Press(Object& button) { frame.Press(button.Get<Button>()); }
    void Release(Object& button) { frame.Release(button.Get<Button>()); }
    std::string Toast() { return frame.Toast(); }
    std::string Alert() const { return frame.Alert(); }
    static bool Confirming() { return Frame().DialogCtr->Obj_PanConfirm->IsActive(); }

    Ctr_TowerOrb& orb() const { return *tower->TowerCtr_Orb; }
    Ctr_TowerStaff& staff() const { return *tower->TowerCtr_Staff; }
    Ctr_TowerRobe& robe() const { return *tower->TowerCtr_Robe; }
    // Gives a writable reference to the loaded table, so a test can change a rule in place and the
    // screens work with the new value.
    static CommonData& Rules() { return Tables().DataCommon(); }
    static void Stones(int64_t stones) { Player().Stone.Number(stones); }
    static int64_t Stones() { return Player().Stone.Number(); }

    TestFrame frame;
    TestEngine& game = frame.game;
    ChrController* mage = nullptr;
    Object* mainButton = nullptr;
    Ctr_PopTower* tower = nullptr;
};

// Every roll at crafting level L comes out at grade `grades[L - 1]`.
void RollGradesByLevel(std::initializer_list<int> grades) {
    // Each grade becomes one row of six chances with all 100 percent in one column. Grades count
    // from 1 and columns from 0, so {2, 3} puts 100 in column 1 of the first row and in column 2
    // of the second. A grade outside 1 to 6 makes `at` throw.
    auto& rates = Tables().DataCommon().list_orb_rate;
    rates.clear();
    for (int grade : grades) {
        std::vector<float> row(6, 0);
        row.at(grade - 1) = 100;
        rates.push_back(row);
    }
}

// The orb floor

TEST_F(Tower, TheCraftingGaugeWalksTheRollsThatEachLevelTakes) {
    // Level 1 takes 10 rolls and level 2 takes 20 more. A total of 15 is therefore 5 into level 2,
    // a fill of 5/20 = 0.25, and 30 completes the last level, which shows MAX instead of a third
    // level.
    Rules().list_orb_cnt_need_up = {10, 20};
    RollGradesByLevel({2, 3});
    Open();
    struct Case {
        int rolls;
        std::string level, count;
        float fill;
    };
    for (const Case& test : {Case{0, "마법구 제작 Lv.1", "0/10", 0}, Case{15, "마법구 제작 Lv.2", "5/20", 0.25f},
                             Case{30, "마법구 제작 Lv.2", "MAX", 1}}) {
        // The total is written straight into the player data, so the panel has to be refreshed by
        // hand before its labels are read.
        Player().Acc_GachaOrb.Number(test.rolls);
        orb().RefreshUI();
        EXPECT_EQ(orb().lbl_GachaOrbLv->Text(), test.level);
        EXPECT_EQ(orb().lbl_GachaOrbCnt->Text(), test.count);
        EXPECT_FLOAT_EQ(orb().img_GaugeGachaOrb->fill, test.fill);
    }
    // At the top, rolls go on at the last level.
    Stones(100);
    // The total stands at 30 from the last case, past both thresholds. Grade 3 proves that the
    // roll used the second row, and 100 stones pay for just this one.
    Press(*orb().TR_btnGachaOrb);
    Release(*orb().TR_btnGachaOrb);
    EXPECT_EQ(Player().Orb.grade, 3);
    EXPECT_EQ(TestPlayer::Saved().Acc_GachaOrb.Number(), 31);
}

TEST_F(Tower, AHeldRollStopsAtTheChosenGradeOrWhenTheStonesRunOut) {
    struct Case {
        const char* name;
        int stopAtMyth, grade;
        int64_t stones;
        int rolls;  // that the hold makes before it stops by itself
        std::string alert;
    };
    // With the myth preference at 0 a hold stops at grade 5 or better, and with 1 it goes on past
    // grade 5. The third case thus ends on money alone: 300 stones at 100 a roll make 3 rolls and
    // no alert.
    for (const Case& test : {
             Case{"legend", 0, 5, 10'000, 1, "전설 등급 이상 속성이 부여되었습니다."},
             Case{"myth", 1, 6, 10'000, 1, "신화 등급 속성이 부여되었습니다."},
             Case{"too rare to stop", 1, 5, 300, 3, ""},
             Case{"exactly one roll", 0, 2, 100, 1, ""},
         }) {
        SCOPED_TRACE(test.name);
        Preferences().SetInt(prefs::OrbStopMyth, test.stopAtMyth);
        RollGradesByLevel({test.grade});
        // A threshold this high keeps every roll at level 1, the one level that has a row of rates
        // here.
        Rules().list_orb_cnt_need_up = {1'000'000};
        Player().Acc_GachaOrb.Number(0);
        Stones(test.stones);
        // The alert of the case before would otherwise still be up, and the cases that expect no
        // alert could not tell.
        Frame().DialogCtr->Obj_PanAlert->SetActive(false);
        Open();
        orb().RefreshUI();

        Press(*orb().TR_btnGachaOrb);
        // The frame limit keeps a hold that never ends from hanging the test. The button is
        // released only after the checks, so what they see is the hold stopping by itself.
        for (int frame = 0; frame < 200 && orb().isClickOnBtnGachaOrb(); ++frame) game.RunFrames();
        EXPECT_FALSE(orb().isClickOnBtnGachaOrb()) << "still held";
        EXPECT_FALSE(orb().Obj_GachaOrbOn->IsActive());
        EXPECT_EQ(Player().Acc_GachaOrb.Number(), test.rolls);
        EXPECT_EQ(Stones(), test.stones - 100 * test.rolls);
        EXPECT_EQ(Alert(), test.alert);
        Release(*orb().TR_btnGachaOrb);
        tower->SetActive(false);
    }
}

TEST_F(Tower, ALockedOrbIsNotRolledAndAnEmptyOneNotEquipped) {
    Stones(1'000);
    Open();
    Tap(orb().Tab_LockOrb);
    EXPECT_TRUE(TestPlayer::Saved().Orb.locked);
    // Slot 1 is selected and locked, so the press must end in a toast with the stones untouched.
    Press(*orb().TR_btnGachaOrb);
    Release(*orb().TR_btnGachaOrb);
    EXPECT_EQ(Toast(), "마법구가 잠겨있습니다.");
    EXPECT_EQ(Stones(), 1'000);

    // The lock belongs to a slot, not to the floor: slot 1 stays locked while slot 2 is rolled
    // below. SelectOrb counts from 0, so equipping the second slot saves 1.
    Tap(orb().Tab_Orb2);
    Tap(orb().Tab_OrbEquip);
    EXPECT_EQ(Toast(), "속성을 부여해주세요.");
    EXPECT_EQ(Player().SelectOrb, 0);
    Press(*orb().TR_btnGachaOrb);
    Release(*orb().TR_btnGachaOrb);
    Tap(orb().Tab_OrbEquip);
    EXPECT_EQ(TestPlayer::Saved().SelectOrb, 1);
    EXPECT_TRUE(orb().Tab_OrbEquip->isOn());
}

TEST_F(Tower, AClosedSlotNamesTheStageThatOpensIt) {
    // One past the second slot's stage opens slot 2 and leaves slot 3 closed. The refused tap must
    // also leave the selection on slot 0.
    Player().Max_Stage.Number(Common().unlock_Orb2 + 1);
    Open();
    Tap(orb().Tab_Orb3);
    EXPECT_EQ(Toast(), UnlockText(Common().unlock_Orb3));
    EXPECT_EQ(orb().SelectSlot, 0);
    EXPECT_TRUE(orb().Obj_LockSlot3->IsActive());
    EXPECT_FALSE(orb().Obj_LockSlot2->IsActive());
}

TEST_F(Tower, AnOrbShowsItsGradeNameAndEffectsCutToOneDecimal) {
    Player().Orb = {"240101000000", 5, {{"aim", AppDefines::Crypt_Float(12.38f)}, {"boss_def", {}}}};
    // The values are cut, not rounded: 12.38 shows as 12.3 where rounding would give 12.4, and
    // 4.04 shows as 4 without a trailing zero.
    Player().Orb.list_effect[1].val.Number(4.04f);
    Enter(Language::English);
    Open();
    // The two lookups index differently. Grade names count from 0, so grade 5 is entry 4, while
    // Obj_OrbEffGrade below is indexed by the grade itself.
    EXPECT_EQ(orb().lbl_OrbName->Text(), Localize("*{0} 마법구*", Localize(Common().list_gacha_grade_name[4])));
    EXPECT_EQ(orb().lbl_OrbEff->Text(), Localize(Tables().FindOrb(5, "aim")->eff_name, "12.3") + "\n" +
                                            Localize(Tables().FindOrb(5, "boss_def")->eff_name, "4"));
    EXPECT_TRUE(orb().Obj_OrbEffGrade[5]->IsActive());
    EXPECT_FALSE(orb().Obj_OrbEffGrade[0]->IsActive());
}

// The popup's notices

TEST_F(Tower, TheNoticesFollowTheStagesAndWhatTheStonesPay) {
    const CommonData& common = Common();
    struct Case {
        const char* name;
        int stage;
        int64_t stones;
        bool locksFirstTwo, button, dot, orbTab, slot3, robeTab;
    };
    // The first two cases have stones in plenty, so the stage alone keeps the button or its dot
    // away. In the third, 150 stones cover one roll at 100, and with slots 1 and 2 locked the
    // unlocked third slot is what they can pay for. The last has exactly the price of one robe
    // try.
    for (const Case& test : {
             Case{"before the missions", common.unlock_mission, 1'000'000'000, false, false, false, false, false,
                  false},
             Case{"before the tower", common.unlock_tower, 1'000'000'000, false, true, false, false, false, false},
             Case{"only the third slot open to rolls", common.unlock_Orb3 + 1, 150, true, true, false, false, true,
                  false},
             Case{"the robe calls", common.unlock_tower3 + 1, common.robe_enchant_pay, true, true, true, false, true,
                  true},
         }) {
        SCOPED_TRACE(test.name);
        Player().Max_Stage.Number(test.stage);
        Stones(test.stones);
        Player().Orb.locked = Player().Orb2.locked = test.locksFirstTwo;
        Player().List_Staff.clear();
        Open();
        // The loop leaves the popup active from case to case while stage, stones and locks are
        // changed behind it, so the notices are worked out again explicitly.
        tower->CheckNotiShow();
        EXPECT_EQ(mainButton->IsActive(), test.button);
        if (test.button) {
            EXPECT_EQ(tower->Obj_btnNoti->IsActive(), test.dot);
        }
        // The tab and slot markers are compared only in cases where the main button carries its
        // dot.
        if (!test.dot) continue;
        EXPECT_EQ(tower->Obj_Noti1F->IsActive(), test.orbTab);
        EXPECT_EQ(orb().Obj_NotiTab3->IsActive(), test.slot3);
        EXPECT_EQ(tower->Obj_Noti3F->IsActive(), test.robeTab);
        EXPECT_FALSE(tower->Obj_Noti4F->IsActive());
        EXPECT_TRUE(tower->Obj_TabLock4F->IsActive());
    }
}

TEST_F(Tower, ClosedFloorsAnswerWithAToast) {
    // The stage equals the unlock value, which is the last stage at which floor 2 is still closed.
    // Both refused taps must leave the orb floor showing.
    Player().Max_Stage.Number(Common().unlock_tower2);
    Open();
    Tap(tower->Tab_2F);
    EXPECT_EQ(Toast(), UnlockText(Common().unlock_tower2));
    EXPECT_TRUE(orb().IsActive());
    Tap(tower->Tab_4F);
    EXPECT_EQ(Toast(), "4층 변신마법 제작중...");
    EXPECT_TRUE(orb().IsActive());
}

// The staff floor

struct StaffRow {
    // This is a reference into the staff table, so changing its price or unlock terms changes them
    // for the game too. It takes the second row, which leaves the first as a different staff to
    // compare with.
    TableData_Staff& row = Editable(&Tables().TD_Staff().at(1));
    // Starts from level 1 with nothing fed and lets the game's own ChangeExpStaff turn the amount
    // into levels. Set `up_stone` before calling this, since it is passed on to that call.
    void Own(int64_t fed) {
        Player().List_Staff.clear();
        Player().List_Staff.push_back({row.id, Crypt_Int(1), Crypt_Long(0)});
        AppData().ChangeExpStaff(row.id, fed, row.up_stone, "test");
    }
    // Call this after Own, as the lookup is dereferenced without a check. Own clears the list, so
    // a reference kept from before it must not be used afterwards.
    const UpStatInfo& Owned() const { return *FindById(Player().List_Staff, row.id); }
};

TEST_F(Tower, AStaffsPanelShowsItsLevelProgressAndFeedStep) {
    StaffRow staffRow;
    struct Case {
        int64_t upStone, fed;
        std::string name, exp, step;
        float fill;
    };
    // Level 1 needs up_stone and level 2 twice that. Feeding 250 at 100 spends 100 on level 1 and
    // leaves 150 of 200, a fill of 0.75. In the short numbers "a" stands for thousands and "b" for
    // millions, so 10.0a is 10,000 and 1.00b is 1,000,000.
    for (const Case& test : {
             Case{100, 0, "LV1", "0/100", "100", 0},
             Case{100, 100, "LV2", "0/200", "100", 0},
             Case{100, 250, "LV2", "150/200", "100", 0.75f},
             Case{10'000, 0, "LV1", "0/10.0a", "1a", 0},
             Case{1'000'000, 0, "LV1", "0/1.00b", "100a", 0},
         }) {
        staffRow.row.up_stone = test.upStone;
        staffRow.Own(test.fed);
        Player().EquipStaff = staffRow.row.id;
        OpenFloor(tower->Tab_2F);
        EXPECT_EQ(staff().RefreshGauge(), staffRow.Owned().lv.Number());
        EXPECT_TRUE(staff().lbl_nameLv->Text().ends_with(test.name)) << staff().lbl_nameLv->Text();
        EXPECT_EQ(staff().lbl_staffExp->Text(), test.exp);
        EXPECT_EQ(staff().lbl_upPay->Text(), test.step);
        EXPECT_FLOAT_EQ(staff().img_Gauge->fill, test.fill);
        tower->SetActive(false);
    }
}

TEST_F(Tower, FeedingCarriesOverAndStopsExactlyAtTheTop) {
    StaffRow staffRow;
    // With the top at level 3, the whole way costs 10,000 + 20,000 = 30,000 stones.
    Rules().max_lv_staff = 3;
    staffRow.row.up_stone = 10'000;  // a step of 1000 on level 1, and 10000 on level 2
    staffRow.Own(9'800);
    Player().EquipStaff = staffRow.row.id;
    // These stones pay for a single step. 9,800 + 1,000 passes the 10,000 of level 1 by 800, which
    // carries over as 800/20.0a, and the hold ends with nothing left to spend.
    Stones(1'000);
    OpenFloor(tower->Tab_2F);
    Press(*staff().Obj_btnUp);
    for (int frame = 0; frame < 100 && staff().isClickOnBtnUp(); ++frame) game.RunFrames();
    Release(*staff().Obj_btnUp);
    EXPECT_EQ(staffRow.Owned().lv.Number(), 2);
    EXPECT_EQ(staff().lbl_staffExp->Text(), "800/20.0a");
    EXPECT_EQ(Stones(), 0);

    // 30 short of the top: the step shrinks to what is missing, and the hold ends there.
    staffRow.Own(30'000 - 30);
    // More than the last 30 but less than a full step of this level, so the balance afterwards
    // shows that only the shrunken step was charged.
    Stones(5'000);
    staff().RefreshUI();
    EXPECT_EQ(staff().lbl_upPay->Text(), "30");
    Press(*staff().Obj_btnUp);
    for (int frame = 0; frame < 100 && staff().isClickOnBtnUp(); ++frame) game.RunFrames();
    Release(*staff().Obj_btnUp);
    EXPECT_EQ(staffRow.Owned().lv.Number(), 3);
    EXPECT_EQ(Stones(), 5'000 - 30);
    EXPECT_EQ(staff().lbl_staffExp->Text(), "Max");
    EXPECT_FALSE(staff().Obj_btnUp->IsActive());
    EXPECT_TRUE(staff().TR_RootStaff->FindChild(staffRow.row.id)->Child(0).IsActive()) << "the top-level glow";
    EXPECT_TRUE(mage->AniPlayer->IsPartShown(staffRow.row.id + "_glow")) << "and the mage's";
}

TEST_F(Tower, AStaffIsCraftedForItsPriceAndThenEquipped) {
    StaffRow staffRow;
    staffRow.row.unlock_type = "gem";
    staffRow.row.unlock_pay = 5'000;
    Player().List_Staff.clear();
    // One gem short of the price. The refusal must leave the staff list empty, and the exact price
    // must then be enough and leave 0.
    Player().Gem.Number(4'999);
    OpenFloor(tower->Tab_2F);
    // Selecting works for a staff that is not owned, and brings up the button that crafts it.
    staff().SelectStaff(staffRow.row.id);
    Tap(staff().Obj_btnUnlock);
    EXPECT_EQ(Toast(), "보석이 부족합니다.");
    EXPECT_TRUE(Player().List_Staff.empty());

    Player().Gem.Number(5'000);
    Tap(staff().Obj_btnUnlock);
    EXPECT_EQ(Player().Gem.Number(), 0);
    EXPECT_EQ(TestPlayer::Saved().List_Staff.at(0).lv.Number(), 1);
    EXPECT_TRUE(staff().Obj_UnlockEff->IsActive());
    EXPECT_TRUE(staff().Obj_btnEquip->IsActive());

    Tap(staff().Obj_btnEquip);
    EXPECT_EQ(TestPlayer::Saved().EquipStaff, staffRow.row.id);
    EXPECT_FALSE(staff().Obj_btnEquip->IsActive());
    EXPECT_TRUE(mage->AniPlayer->IsPartShown(staffRow.row.id));
    // Equipping has to swap the mage's staff, so the part of the table's first staff must not be
    // shown as well.
    EXPECT_FALSE(mage->AniPlayer->IsPartShown(Tables().TD_Staff().front().id));
    // The upgrade menu's battle power must already match a fresh calculation after the change of
    // staff.
    EXPECT_EQ(Frame().MenuUpgradeCtr->lbl_BattlePower->Text(),
              TableDataMgr::Get3NumDisplayString(AppData().GetNowBattlePower()));
}

// The robe floor

TEST_F(Tower, TheRobeListsTheEffectsOfItsLevel) {
    OpenFloor(tower->Tab_3F);
    EXPECT_EQ(robe().lbl_eff->Text(), "*효과 없음*");
    Player().RobeEnchant.Number(3);
    robe().RefreshUI();
    const auto& rows = Tables().TD_Robe();
    // At level 3 the first three rows are listed, each with its value for that level, found at
    // level - 1 = 2.
    EXPECT_EQ(robe().lbl_eff->Text(), Localize(rows[0].eff_name, rows[0].list_eff[2]) + "\n" +
                                          Localize(rows[1].eff_name, rows[1].list_eff[2]) + "\n" +
                                          Localize(rows[2].eff_name, rows[2].list_eff[2]));
    // The highest level equals the number of rows; there the Max text takes the place of the
    // enchant button.
    Player().RobeEnchant.Number(std::ssize(rows));
    robe().RefreshUI();
    EXPECT_TRUE(robe().Obj_txtMax->IsActive());
    EXPECT_FALSE(robe().Obj_BtnEnchant->IsActive());
}

// Starts each robe test at level 3 with the floor open and stones for exactly two tries. A balance
// of one price afterwards therefore means that one try was charged.
class RobeTry : public Tower {
protected:
    void SetUp() override {
        Tower::SetUp();
        Stones(Common().robe_enchant_pay * 2);
        Player().Gem.Number(100'000);
        Player().AP.Number(1'000);
        Player().RobeEnchant.Number(3);
        OpenFloor(tower->Tab_3F);
    }
    // With the rates of level 3.
    void Rates(float success, float reset) {
        // The rates are indexed by the level the try starts from, so entry 3 decides the step from
        // 3 to 4. The fixture must still be at level 3 for these to apply.
        Rules().list_robe_enchant_rate.at(3) = success;
        Rules().robe_enchant_break_rate.at(3) = reset;
    }
    void Options(bool bless, bool guard) {
        // The tabs toggle, so each is tapped only when it differs from the wanted state. A tap
        // without this check would switch off an option that is already on.
        if (robe().Tab_Bless->isOn() != bless) Tap(robe().Tab_Bless);
        if (robe().Tab_Guard->isOn() != guard) Tap(robe().Tab_Guard);
    }
    // Until the result shows.
    void Wait() {
        // The loading panel stays up for as long as a try runs. This returns at once if none is
        // showing, and the limit ends the wait if the panel never closes.
        for (int frame = 0; frame < 400 && frame_loading(); ++frame) game.RunFrames();
    }
    static bool frame_loading() { return Frame().Pan_Loading->IsActive(); }
};

TEST_F(RobeTry, BlessDoublesTheChanceAndGuardPaysEvenWithoutAResetToPrevent) {
    // Bless turns 60 into 120 percent, so success is certain and the test does not depend on
    // chance. The reset rate of 0 leaves the guard nothing to prevent, yet its AP is still taken.
    Rates(60, 0);
    Options(true, true);
    EXPECT_EQ(Preferences().GetInt(prefs::RobeBless), 1);
    Tap(robe().Obj_BtnEnchant);
    Wait();
    EXPECT_EQ(Player().RobeEnchant.Number(), 4);
    EXPECT_EQ(Player().Gem.Number(), 100'000 - Common().list_robe_enchant_pay_bless.at(3));
    EXPECT_EQ(Player().AP.Number(), 1'000 - Common().list_robe_enchant_pay_guard.at(3));
    EXPECT_EQ(Stones(), Common().robe_enchant_pay);
    EXPECT_TRUE(robe().Obj_Success->IsActive());
    EXPECT_FALSE(mage->Obj_EffRobe5->IsActive());
}

TEST_F(RobeTry, AFailureResetsOnlyUnguardedAndAsksFirst) {
    struct Case {
        float reset;
        bool asks;
        int level;
    };
    // A certain failure with a reset rate of 100 asks first and drops level 3 to 0. With a rate of
    // 0 there is no question and the level stays 3.
    for (const Case& test : {Case{100, true, 0}, Case{0, false, 3}}) {
        // The first case leaves the robe at level 0 and its stones spent, so both are put back.
        Player().RobeEnchant.Number(3);
        Stones(Common().robe_enchant_pay);
        Rates(0, test.reset);
        Options(false, false);
        Tap(robe().Obj_BtnEnchant);
        EXPECT_EQ(Confirming(), test.asks);
        if (test.asks) Frame().DialogCtr->BtnClick_Confirm(true);
        Wait();
        EXPECT_EQ(Player().RobeEnchant.Number(), test.level);
        EXPECT_TRUE(robe().Obj_Failed->IsActive());
        // Hidden again so that the next case has to bring the panel up itself.
        robe().Obj_Failed->SetActive(false);
    }
    EXPECT_EQ(Player().Cnt_RobeEnchant.Number(), 2);
}

TEST_F(RobeTry, AtLevelFiveTheMageWearsTheRobesAura) {
    Player().RobeEnchant.Number(4);
    Rules().list_robe_enchant_rate.at(4) = 100;
    // With the guard on, the try starts without a confirm dialog to answer, whatever reset rate
    // the table holds for level 4.
    Options(false, true);
    Tap(robe().Obj_BtnEnchant);
    Wait();
    EXPECT_TRUE(mage->Obj_EffRobe5->IsActive());
    EXPECT_FALSE(mage->Obj_EffRobe6->IsActive());
    EXPECT_TRUE(robe().Obj_ptc4->IsActive());
}

TEST_F(RobeTry, WithoutANetworkNothingIsCharged) {
    frame.install.services.device.online = false;
    Tap(robe().Obj_BtnEnchant);
    EXPECT_EQ(Alert(), "인터넷 연결 후 시도해 주세요.");
    // The price of both tries is still there, and no loading panel means that no try began.
    EXPECT_EQ(Stones(), Common().robe_enchant_pay * 2);
    EXPECT_FALSE(frame_loading());
}

TEST_F(RobeTry, ATryKilledDuringItsWaitKeepsItsOutcome) {
    Rates(100, 0);
    Options(false, true);
    Tap(robe().Obj_BtnEnchant);
    // An assertion that ends the test, because the checks below mean nothing unless a try is under
    // way.
    ASSERT_TRUE(frame_loading());
    EXPECT_TRUE(robe().Obj_Enchanting->IsActive());
    game.RunSeconds(0.5f);
    // The game ends here; what it saved is what the next start finds.
    const PlayerData saved = TestPlayer::Saved();
    EXPECT_EQ(saved.RobeEnchant.Number(), 4);
    EXPECT_EQ(saved.Cnt_RobeEnchant.Number(), 1);
    EXPECT_EQ(saved.Stone.Number(), Common().robe_enchant_pay);
    EXPECT_EQ(saved.AP.Number(), 1'000 - Common().list_robe_enchant_pay_guard.at(3));
    EXPECT_FALSE(robe().Obj_Success->IsActive()) << "the result waits";
}

// Every floor, early and with everything owned, in each language

TEST_F(Tower, ItsTextsFitInEveryLanguage) {
    // The early pass has to come first, since OwnEverything changes the player for all that
    // follows.
    for (const bool veteran : {false, true}) {
        if (veteran) TestPlayer::OwnEverything();
        for (const auto& [language, code] : EveryLanguage) {
            // Entering again for each language also renews the cached pointers, which the lambda
            // and the taps below rely on.
            Enter(language);
            const auto expectReadable = [&](const std::string& floor) {
                game.RunSeconds(1);
                // The name joins floor, pass and language code, for example orb_early_ followed by
                // the code, so pictures do not overwrite each other and a failure tells which
                // screen it was.
                const std::string name = floor + (veteran ? "_all_" : "_early_") + code;
                frame.Picture("tower_" + name);
                TestFrame::ExpectReadable(name);
            };
            Open();
            Tap(tower->Tab_1F);
            expectReadable("orb");
            Tap(tower->Tab_2F);
            expectReadable("staff");
            Tap(tower->Tab_3F);
            expectReadable("robe");
            tower->SetActive(false);
        }
    }
}

}  // namespace

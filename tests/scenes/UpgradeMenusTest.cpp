// The skill and soul menus in the game scene's frame, over a loaded player. Set TOVRIN_GALLERY to a folder to keep the
// pictures.
#include <gtest/gtest.h>

#include "battle/MobSoulCtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspect.h"
#include "scenes/menus/UpgradeMenus.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_PopSelectSkill.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "shell/localization/LocalizedData.h"
#include "shell/widgets/TabButton.h"
#include "support/TestFrame.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Int;

// The frame has to be declared first, as the engine reference and both menu pointers are taken
// from it. Tests change the player's lists directly and then make the menus look again, by a tap
// on a tab, RefreshUI or CheckNotiShow.
class UpgradeMenus : public ::testing::Test {
protected:
    void Enter(Language language) {
        frame.Enter(language);
        skills = Frame().MenuSkillCtr;
        souls = Frame().MenuMobCtr;
    }

    // By a tap on the menu's tab.
    void Show(Ctr_CopiesMenu& menu) {
        const InGameUiMgr::MenuTab tab = &menu == skills ? InGameUiMgr::SkillTab : InGameUiMgr::SoulTab;
        frame.Tap(Frame().MenuTabs[tab]->Owner());
        game.RunFrames(3);
    }
    // Never answers with null: an id without a row throws, and a Row type that does not match the
    // row found makes the cast throw std::bad_cast, so the test stops there.
    template <class Row = Ctr_ItemCopies>
    Row& RowOf(Ctr_CopiesMenu& menu, std::string_view id) {
        for (Ctr_ItemCopies* row : menu.Rows()) {
            if (row->NowId() == id) return dynamic_cast<Row&>(*row);
        }
        throw std::logic_error("no row");
    }
    // Adds an entry without looking for one with the same id. The reference points into the
    // vector, so the next Own on the same list may leave it dangling.
    static HaveItemInfo& Own(std::vector<HaveItemInfo>& list, std::string_view id, int lv, int copies,
                             int composed = 0) {
        list.push_back({std::string(id), Crypt_Int(lv), Crypt_Int(copies), Crypt_Int(composed)});
        return list.back();
    }
    static void Stage(int best) { Player().Max_Stage.Number(best); }
    std::string Toast() { return frame.Toast(); }

    TestFrame frame;
    TestEngine& game = frame.game;
    Ctr_SkillMenu* skills = Frame().MenuSkillCtr;
    Ctr_MonsterMenu* souls = Frame().MenuMobCtr;
};

const TableData_Skill& SkillAt(int idx) {
    return Tables().TD_Skill().at(idx);
}

TEST_F(UpgradeMenus, TheGaugeTellsCopiesTowardTheNextLevelAndTheSurplusAtTheTop) {
    const int top = Common().max_lv_skill;
    const int need = Common().need_grade_up;
    const int grade = SkillAt(0).grade;
    const int full = Common().list_skill_have_max.at(grade - 1);
    // The copies that going from level 1 to level 3 costs: both calls start with the same million,
    // so it cancels out and only the difference in what each level has used up is left.
    const int toLevel3 =
        LeftCopies(SkillCopies(), 1'000'000, 1, grade) - LeftCopies(SkillCopies(), 1'000'000, 3, grade);
    struct Case {
        int lv, copies, composed;
        std::string level, gauge;
        bool dot;
    };
    const int needFor2 = Tables().GetNeedSkillUpCount(2, grade), needFor3 = Tables().GetNeedSkillUpCount(3, grade);
    // The first number is what is left after paying for the present level, and it is not capped at
    // the need. With needs of 2 and 4, say, 7 copies at level 1 read 7/2 with a dot, and 5 copies
    // at level 2 read 3/4 without one. At the top the surplus is shown, less one need for each
    // composition: full + need + 1 with one composed leaves 1.
    for (const Case& test : {
             Case{1, needFor2, 0, "Lv.1", FillText("{0}/{0}", needFor2), true},
             Case{1, toLevel3 + 1, 0, "Lv.1", FillText("{0}/{1}", toLevel3 + 1, needFor2), true},
             Case{2, needFor2 + needFor3 - 1, 0, "Lv.2", FillText("{0}/{1}", needFor3 - 1, needFor3), false},
             Case{top, full, 0, FillText("Lv.{0}", top), "MAX", false},
             Case{top, full + need + 1, 1, FillText("Lv.{0} +1", top), "MAX +1", false},
             Case{top, full + 2 * need, 0, FillText("Lv.{0}", top), FillText("MAX +{0}", 2 * need), true},
         }) {
        Player().List_Skill.clear();
        Own(Player().List_Skill, SkillAt(0)._id, test.lv, test.copies, test.composed);
        // Asked before RefreshUI, so the answer must come from the player's list just changed and
        // not from what the rows last showed.
        EXPECT_EQ(skills->NotiCheckNoneStartObject(), test.dot) << test.gauge;
        Show(*skills);
        skills->RefreshUI();
        Ctr_ItemCopies& row = RowOf(*skills, SkillAt(0)._id);
        EXPECT_EQ(row.lbl_lv->Text(), test.level);
        EXPECT_EQ(row.lbl_gauge->Text(), test.gauge);
        EXPECT_EQ(row.Obj_NotiLvUp->IsActive(), test.dot) << test.gauge;
        EXPECT_EQ(skills->Obj_NotiAllUp->IsActive(), test.dot) << test.gauge;
    }

    // The list of the last case still stands with skill 0 alone in it, so the row of skill 1 is
    // one that is not owned.
    Ctr_ItemCopies& missing = RowOf(*skills, SkillAt(1)._id);
    EXPECT_EQ(missing.lbl_lv->Text(), "Lv.0");
    EXPECT_TRUE(missing.Obj_Locked->IsActive());
    missing.BtnClick();
    auto& detail = dynamic_cast<Ctr_PopSelectSkill&>(*skills->PopSelectCtr);
    EXPECT_TRUE(detail.IsActive());
    EXPECT_TRUE(detail.Obj_Locked->IsActive());
    EXPECT_EQ(detail.lbl_mana->Text(), FillText("MP : {0}", static_cast<int>(SkillAt(1).mana)));
    detail.BtnClick_LvUp();
    EXPECT_TRUE(FindById(Player().List_Skill, SkillAt(1)._id) == nullptr) << "nothing to level";
}

TEST_F(UpgradeMenus, LevelsOnePerPressComposesAtTheTopAndUpgradeAllGoesAsFarAsTheCopies) {
    const int top = Common().max_lv_skill;
    const int need = Common().need_grade_up;
    const TableData_Skill &first = SkillAt(0), &second = SkillAt(1), &third = SkillAt(2);
    const TableData_Skill& last = Tables().TD_Skill().back();
    const auto haveMax = [](const TableData_Skill& skill) { return Common().list_skill_have_max.at(skill.grade - 1); };
    // What going from level 1 to lv costs. Both calls start from 0 copies and may go below it,
    // which does not matter as only their difference is used.
    const auto costTo = [](const TableData_Skill& skill, int lv) {
        return LeftCopies(SkillCopies(), 0, 1, skill.grade) - LeftCopies(SkillCopies(), 0, lv, skill.grade);
    };
    Player().List_Skill.clear();
    // The first skill is one level short with one composition to spare, the third holds just what
    // level 4 costs, and the last has two compositions' worth at the top. The second is left out,
    // so an entry for it can come only from composing the first.
    Own(Player().List_Skill, first._id, top - 1, haveMax(first) + need);
    Own(Player().List_Skill, third._id, 1, costTo(third, 4));
    Own(Player().List_Skill, last._id, top, haveMax(last) + 2 * need);
    Show(*skills);

    auto& detail = *skills->PopSelectCtr;
    RowOf(*skills, first._id).BtnClick();
    detail.BtnClick_LvUp();
    PlayerData saved = TestPlayer::Saved();
    EXPECT_EQ(FindById(saved.List_Skill, first._id)->lv.Number(), top);
    EXPECT_EQ(FindById(saved.List_Skill, first._id)->lv_pro.Number(), 1) << "the press that reaches the top composes";
    EXPECT_EQ(FindById(saved.List_Skill, second._id)->have_acc.Number(), 1);
    EXPECT_EQ(FindById(saved.List_Skill, third._id)->lv.Number(), 1) << "one press, one skill";
    EXPECT_TRUE(detail.Obj_LevelUp->IsActive());
    EXPECT_EQ(detail.lbl_lvGradeup->Text(), Localize("합성") + " Lv1");
    // The composition used up the surplus: the full count plus one need, less that need, leaves
    // nothing to show after MAX.
    EXPECT_EQ(detail.lbl_gauge->Text(), "MAX");

    skills->BtnClick_UpgradeAll();
    PlayerData upgraded = TestPlayer::Saved();
    EXPECT_EQ(FindById(upgraded.List_Skill, third._id)->lv.Number(), 4);
    EXPECT_EQ(FindById(Player().List_Skill, last._id)->lv_pro.Number(), 2) << "the last row composes into nothing";
    // The first, the third and the last as set up, and the second that composing the first added.
    // The two compositions of the last add no fifth.
    EXPECT_EQ(Player().List_Skill.size(), 4u);
    EXPECT_FALSE(skills->Obj_NotiAllUp->IsActive());
}

TEST_F(UpgradeMenus, EquipsIntoTheFirstFreeOpenSlotOrLetsThePlayerChoose) {
    Stage(30);  // slots 0, 1 and 2 are open
    Player().List_Skill.clear();
    for (int idx = 0; idx < 4; ++idx) Own(Player().List_Skill, SkillAt(idx)._id, 1, 1);
    Player().List_Slot_Skill = {SkillAt(0)._id, "", SkillAt(2)._id, "", "", ""};
    Player().List_Slot_Skill2 = {"", "", "", "", "", ""};
    Show(*skills);
    auto& detail = *skills->PopSelectCtr;

    RowOf(*skills, SkillAt(1)._id).BtnClick();
    detail.BtnClick_Equip();
    EXPECT_EQ(TestPlayer::Saved().List_Slot_Skill[1], SkillAt(1)._id);
    EXPECT_FALSE(detail.IsActive());
    EXPECT_TRUE(RowOf(*skills, SkillAt(1)._id).Obj_Equiped->IsActive());

    // Slots 0 to 2 are now all taken, so Equip cannot place skill 3 by itself and opens the
    // choice.
    RowOf(*skills, SkillAt(3)._id).BtnClick();
    detail.BtnClick_Equip();
    Ctr_PopEquipCopies& choice = *skills->PopEquipCtr;
    game.RunFrames(2);
    EXPECT_TRUE(choice.IsActive());
    EXPECT_TRUE(choice.Obj_Fingers[2]->IsActive());
    EXPECT_FALSE(choice.Obj_Fingers[3]->IsActive());
    choice.SelectSlot(3);
    EXPECT_FALSE(choice.IsActive()) << "a locked slot closes the popup and does nothing";
    EXPECT_EQ(Player().List_Slot_Skill[3], "");

    // Skill 2 already sits in slot 2, so choosing slot 0 moves it: {0, 1, 2} becomes {2, 1,
    // empty}. Skill 0 is pushed out and not swapped into the slot left behind.
    choice.SetInfo(SkillAt(2)._id);
    choice.SelectSlot(0);
    EXPECT_EQ(TestPlayer::Saved().List_Slot_Skill,
              (std::vector<std::string>{SkillAt(2)._id, SkillAt(1)._id, "", "", "", ""}));
    EXPECT_EQ(Player().List_Slot_Skill2, std::vector<std::string>(6)) << "the other group keeps its slots";
    EXPECT_FALSE(RowOf(*skills, SkillAt(0)._id).Obj_Equiped->IsActive());
}

// The rows of what is not owned are shown under a lock for what they would give; no slot takes them.
TEST_F(UpgradeMenus, ALockedRowCannotBeEquipped) {
    Stage(30);
    Player().List_Skill.clear();
    Player().List_Mob.clear();
    Own(Player().List_Skill, SkillAt(0)._id, 1, 1);
    Own(Player().List_Mob, Tables().TD_Mob()[0]._id, 1, 1);
    Player().List_Slot_Skill = Player().List_Slot_Soul = {"", "", "", "", "", ""};
    const struct {
        Ctr_CopiesMenu* menu;
        std::vector<std::string>* slots;
        std::string owned, notOwned;
    } cases[] = {{skills, &Player().List_Slot_Skill, SkillAt(0)._id, SkillAt(1)._id},
                 {souls, &Player().List_Slot_Soul, Tables().TD_Mob()[0]._id, Tables().TD_Mob()[1]._id}};
    for (const auto& [menu, slots, owned, notOwned] : cases) {
        Show(*menu);
        Ctr_PopSelectCopies& detail = *menu->PopSelectCtr;
        RowOf(*menu, notOwned).BtnClick();
        EXPECT_FALSE(detail.btn_Equip->interactable) << notOwned;
        // Called directly, past the button that is switched off, so the handler itself has to
        // refuse.
        detail.BtnClick_Equip();
        game.RunFrames(2);
        EXPECT_EQ(*slots, std::vector<std::string>(6)) << notOwned;
        EXPECT_FALSE(menu->PopEquipCtr->IsActive()) << notOwned;
        detail.ClosePopup();

        RowOf(*menu, owned).BtnClick();
        EXPECT_TRUE(detail.btn_Equip->interactable) << "an owned row equips";
        detail.BtnClick_Equip();
        EXPECT_NE(*slots, std::vector<std::string>(6));
    }
}

TEST_F(UpgradeMenus, TheSecondGroupOpensAtItsStageAndEmptySlotsCallForSkills) {
    Player().List_Skill.clear();
    Own(Player().List_Skill, SkillAt(0)._id, 1, 1);
    Player().List_Slot_Skill = {"", "", "", "", "", ""};
    // One stage short here and exactly at the number further down, which pins down that the group
    // opens on reaching the stage and not after it.
    Stage(Common().unlock_skill_group - 1);
    skills->CheckNotiShow();
    EXPECT_FALSE(skills->Obj_NotiMenuSkill->IsActive()) << "two open empty slots, one skill owned";
    Show(*skills);
    skills->CheckNotiShow();
    skills->TabClick_Group(1);
    EXPECT_EQ(Player().SelectSkillGroup, 0);
    EXPECT_EQ(Toast(), UnlockText(Common().unlock_skill_group));

    Stage(Common().unlock_skill_group);
    skills->CheckNotiShow();
    skills->TabClick_Group(1);
    EXPECT_EQ(TestPlayer::Saved().SelectSkillGroup, 1);
    EXPECT_TRUE(skills->Tab_Group2->isOn());
    Player().List_Slot_Skill2 = {SkillAt(0)._id, "", "", "", "", ""};
    skills->CheckNotiShow();
    EXPECT_TRUE(skills->Obj_NotiMenuSkill->IsActive()) << "in the second group every empty entry counts";
}

TEST_F(UpgradeMenus, SoulSlotsFollowTheStrongestSoulsAndTellTheBattle) {
    Stage(11);  // slots 0 and 1 are open
    std::vector<std::string> ids;
    for (int idx = 0; idx < 3; ++idx) ids.push_back(Tables().TD_Mob()[idx]._id);
    // Gives the three souls attacks of 50, 40 and 30, so that their order of strength does not
    // depend on the table's numbers.
    for (int idx = 0; idx < 3; ++idx)
        Editable(&Tables().TD_Mob()[idx]).soul_atk = 50.f - 10.f * static_cast<float>(idx);
    Player().List_Mob.clear();
    for (const std::string& id : ids) Own(Player().List_Mob, id, 1, 1);
    Player().List_Slot_Soul = {"", "", "", "", "", ""};
    Show(*souls);
    // The weakest goes into slot 0 and the middle one into slot 1, with the strongest left out.
    // The best pair for two open slots is souls 0 and 1, so slot 0 is marked for a change and slot
    // 1 is not.
    souls->SetSlotSoul(0, ids[2]);
    souls->SetSlotSoul(1, ids[1]);
    EXPECT_EQ(Battle().MobSoulList[1]->NowIdx, 1);
    souls->CheckNotiShow();
    EXPECT_TRUE(souls->list_slot[0]->Obj_Noti->IsActive()) << "it holds the weakest";
    EXPECT_FALSE(souls->list_slot[1]->Obj_Noti->IsActive());
    EXPECT_TRUE(RowOf<Ctr_ItemSoul>(*souls, ids[0]).Obj_NotiUp->IsActive());
    EXPECT_FALSE(RowOf<Ctr_ItemSoul>(*souls, ids[2]).Obj_NotiUp->IsActive());
    EXPECT_TRUE(souls->Obj_NotiMenuSoul->IsActive());

    souls->list_slot[1]->BtnClick_Remove();
    EXPECT_EQ(TestPlayer::Saved().List_Slot_Soul[1], "");
    EXPECT_EQ(Battle().MobSoulList[1]->NowIdx, -1) << "the companion leaves";

    // Slot 2 is still locked at stage 11, so the press tells when it opens; slot 0 is open and
    // holds soul 2, so there the press shows the detail of that soul.
    souls->list_slot[2]->BtnClick_Info();
    EXPECT_EQ(Toast(), Localize(Common().unlock_text, Common().list_unlock_soul_slot[2]));
    souls->list_slot[0]->BtnClick_Info();
    EXPECT_TRUE(souls->PopSelectCtr->IsActive());
    EXPECT_EQ(souls->PopSelectCtr->NowIdx, 2);
}

TEST_F(UpgradeMenus, ASoulComposesIntoNothingAboveTheTopSoulGrade) {
    const auto& mobs = Tables().TD_Mob();
    // Counts on the table listing the souls before the first mob above the top grade, with at
    // least one soul ahead of it, so that stepping back by one lands on a soul.
    const auto lastSoul = std::ranges::find_if(mobs, [](const auto& mob) { return mob.grade > kTopSoulGrade; }) - 1;
    const int need = Common().need_grade_up;
    Player().List_Mob.clear();
    // Enough for the top level and exactly one composition, so a next entry made by mistake would
    // show as a second one in the list.
    Own(Player().List_Mob, lastSoul->_id, Common().max_lv_soul,
        Common().list_soul_have_max.at(lastSoul->grade - 1) + need);
    Show(*souls);
    EXPECT_EQ(souls->Rows().size(), static_cast<size_t>(lastSoul - mobs.begin() + 1)) << "no rows for bosses";
    souls->BtnClick_UpgradeAll();
    EXPECT_EQ(Player().List_Mob.size(), 1u);
    EXPECT_EQ(Player().List_Mob[0].lv_pro.Number(), 1);
}

TEST_F(UpgradeMenus, EveryTextFitsInEachLanguage) {
    TestPlayer::OwnEverything();
    Player().List_Mob[3].lv.Number(7);
    Player().List_Skill[4].lv.Number(9);
    for (const auto& [language, code] : EveryLanguage) {
        Enter(language);
        // Built inside the language loop because Enter has just set both pointers anew; a list
        // made once before the loop would keep those of the earlier frame.
        for (Ctr_CopiesMenu* menu : std::initializer_list<Ctr_CopiesMenu*>{skills, souls}) {
            Show(*menu);
            menu->RefreshUI();
            // View 0 is the rows alone, view 1 the detail of a row and view 2 the choice of a
            // slot. Both popups are closed after each view, so that none is still open in the next
            // picture.
            for (int view = 0; view < 3; ++view) {
                if (view == 1) menu->Rows()[4]->BtnClick();
                if (view == 2) menu->PopEquipCtr->SetInfo(std::string(menu->Rows()[5]->NowId()));
                game.RunSeconds(0.8f);
                const std::string name = FillText("menu_{0}_{1}_{2}", menu == skills ? "skill" : "soul", code, view);
                EXPECT_LE(frame.Picture(name), 4) << name;
                TestFrame::ExpectReadable(name);
                menu->PopSelectCtr->ClosePopup();
                menu->PopEquipCtr->ClosePopup();
            }
        }
    }
}

}  // namespace

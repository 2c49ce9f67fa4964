// The mission window, the pass rows, the quest bar and the collection book in the game scene's frame. Set
// TOVRIN_GALLERY to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/ScrollView.h"
#include "screens/progression/Ctr_ItemMissionDay.h"
#include "screens/progression/Ctr_ItemMissionPass.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/progression/Ctr_Quest.h"
#include "screens/upgrade/Ctr_Book.h"
#include "screens/upgrade/Ctr_ItemBook.h"
#include "shell/widgets/Children.h"
#include "support/TestFrame.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Int;
using AppDefines::Crypt_Long;

// Each test gets a game of its own in which the player is past stage 8, with pointers to the
// screens under test. Tests change the player's data directly, then call a screen's check or
// refresh and read its widgets. Data changed behind a screen's back does not show until such a
// call or a new Enter.
class ProgressScreens : public ::testing::Test {
protected:
    ProgressScreens() {
        Player().Max_Stage.Number(9);  // past the mission button's lock
        Enter();
    }

    // Enters the game scene and looks the screens up again. The pointers belong to the scene
    // entered last, so row references taken before a call must not be used after it.
    void Enter(Language language = Language::Korean) {
        frame.Enter(language);
        ui = &Frame();
        quest = ui->MainQuestCtr;
        mission = ui->MissionCtr;
        book = ui->BookCtr;
    }

    // The first live control of that name on `within`.
    void Tap(const Component& within, std::string_view control) { frame.Tap(control, &within.Owner()); }

    // Two frames pass after showing, so that the window has made and laid out its rows before a
    // test reads or taps them.
    void Open(Object& window) {
        window.SetActive(true);
        game.RunFrames(2);
    }

    // The index counts the rows of that tab, not those of the mission table. The row
    // "pass_stage_10", for example, is child 1 of its tab, and its place in the table is found
    // with MissionIndex.
    template <class Row>
    Row& RowOf(Ctr_Mission::TabIndex tab, int index) {
        return mission->TabAt(tab).scrollView->content->Child(index).Get<Row>();
    }

    static int64_t Gems() { return Player().Gem.Number(); }

    // An unknown id gives the table's size, which the checked at() of the caller then turns into
    // an exception instead of a wrong row.
    static int MissionIndex(std::string_view id) {
        const auto& rows = Tables().TD_Mission();
        return static_cast<int>(std::ranges::find(rows, id, &TableData_Mission::_id) - rows.begin());
    }

    // Declared first, since the reference below is bound to a part of it.
    TestFrame frame;
    TestEngine& game = frame.game;
    InGameUiMgr* ui = nullptr;
    Ctr_Mission* mission = nullptr;
    Ctr_Book* book = nullptr;
    Ctr_Quest* quest = nullptr;
};

TEST_F(ProgressScreens, ADailyMissionCountsPaysOnceAndGoesAtTheUtcDayChange) {
    mission->CheckMissionProgress();
    // A best stage equal to unlock_mission is still locked, and one more opens the missions. The
    // upgrade counted in between must not turn up once they are open.
    Player().Max_Stage.Number(Common().unlock_mission);
    mission->CheckMissionProgress();
    mission->AddCntMissionDay("upgrade");
    Player().Max_Stage.Number(Common().unlock_mission + 1);
    mission->CheckMissionProgress();
    EXPECT_TRUE(Player().Mission_Day.empty()) << "a count before the unlock is lost";

    const TableData_Mission& kills = Tables().TD_Mission().front();
    ASSERT_EQ(kills.type, "kill_mob");
    // Counts half as much again as the goal, 150 for a goal of 100. The saved progress keeps the
    // surplus, while the row's text and gauge stop at the goal.
    for (int i = 0; i < kills.goal * 3 / 2; ++i) mission->AddCntMissionDay("kill_mob");
    EXPECT_EQ(TestPlayer::Saved().Mission_Day.at(0).progress.Number(), kills.goal * 3 / 2);
    mission->CheckMissionProgress();
    EXPECT_TRUE(mission->Obj_notiTabDay->IsActive());
    EXPECT_TRUE(mission->Obj_notiMissionBtn->IsActive());

    Open(mission->Owner());
    auto& row = RowOf<Ctr_ItemMissionDay>(Ctr_Mission::Day, 0);
    EXPECT_EQ(row.lbl_gauge->Text(), FillText("{0}/{0}", kills.goal)) << "shown capped at the goal";
    EXPECT_EQ(row.img_gauge->fill, 1);
    const int64_t before = Gems();
    Tap(*mission, "BtnClick_GetReward");
    // A second claim made straight on the row, past whatever the first one did to the button. The
    // gems must have grown by one reward all the same.
    row.BtnClick_GetReward();
    EXPECT_FALSE(row.Obj_PanGetReward->IsActive());
    EXPECT_EQ(Gems(), before + kills.reward_cnt);
    EXPECT_TRUE(row.Obj_PanCompleted->IsActive());
    EXPECT_EQ(FindById(Player().Mission_Day, "day_all")->progress.Number(), 1) << "a claim counts one mission done";

    mission->CheckMissionProgress();
    EXPECT_FALSE(mission->Obj_notiTabDay->IsActive());
    // Fifteen hours carry the test's clock over midnight UTC. The next check then drops the list,
    // notes the new day and saves both.
    game.now = game.now.PlusSeconds(15 * 3600);
    mission->CheckMissionProgress();
    EXPECT_TRUE(Player().Mission_Day.empty());
    EXPECT_EQ(Player().NowDayMissionSetDate, "2026-01-06");
    EXPECT_TRUE(TestPlayer::Saved().Mission_Day.empty());
}

TEST_F(ProgressScreens, ClaimingAllTakesTheRowsFromTopToBottom) {
    mission->CheckMissionProgress();
    for (const TableData_Mission& row : Tables().TD_Mission()) {
        // The row that counts finished missions is left out here, because claiming the others is
        // what moves it on.
        if (row.kind != "day" || row.type == "clear_day_mission") continue;
        for (int i = 0; i < row.goal; ++i) mission->AddCntMissionDay(row.type);
    }
    mission->CheckMissionProgress();
    Open(mission->Owner());
    const int64_t keys = Player().Key.Number();
    // One tap claims the rows from the top. The claims above bring the last row to its goal before
    // its turn comes, so it is paid in the same tap; in another order it would be left over.
    Tap(*mission, "BtnClick_GetAllDay");
    EXPECT_TRUE(std::ranges::all_of(Player().Mission_Day, &QuestInfo::getReward)) << "the last row came ready in time";
    EXPECT_EQ(Player().Key.Number(), keys + 1 + 2);
    EXPECT_TRUE(mission->Obj_LockGetAllDay->IsActive());
}

TEST_F(ProgressScreens, APassRowsTracksCanBeTakenInEitherOrder) {
    const int idx = MissionIndex("pass_stage_10");
    const TableData_Mission& row = Tables().TD_Mission().at(idx);
    ASSERT_EQ(row.start_goal, 5);
    Player().Max_Stage.Number(9);
    Open(mission->Owner());
    mission->OnClickTab_Stage();
    auto& pass = RowOf<Ctr_ItemMissionPass>(Ctr_Mission::Stage, 1);
    ASSERT_EQ(pass.NowIdx, idx);
    // Stage 9 is 4 of the 5 steps from the start at 5 to a goal of 10: (9 - 5) / (10 - 5) = 0.8.
    EXPECT_FLOAT_EQ(pass.img_Gauage->fill, 0.8f);
    EXPECT_FALSE(pass.Obj_Noti->IsActive());

    // Both lists are emptied on each round, because a row finished in the first round would
    // otherwise count as cleared in the second.
    for (const bool adFirst : {false, true}) {
        SCOPED_TRACE(adFirst);
        Player().Mission_Pass.clear();
        Player().List_ClearMissionPass.clear();
        Player().Max_Stage.Number(11);
        mission->RefreshUI();
        ASSERT_NE(FindById(Player().Mission_Pass, row._id), nullptr) << "made by the refresh that saw it reached";
        const int64_t gems = Gems();
        const int ap = Player().AP.Number();
        // The ad's reward comes some time after the tap, so the game runs on for a while before
        // anything is checked.
        const auto takeAd = [&] {
            pass.BtnClick_GetRewardAd();
            game.RunSeconds(1.5f);
        };
        adFirst ? takeAd() : pass.BtnClick_GetReward();
        // After one track is taken, that track shows as completed and the dot stays on the other
        // one. The names ending in Pre belong to the ad's track.
        EXPECT_TRUE((adFirst ? pass.Obj_PanCompletedPre : pass.Obj_PanCompleted)->IsActive());
        EXPECT_TRUE((adFirst ? pass.Obj_Noti : pass.Obj_NotiPre)->IsActive());
        adFirst ? pass.BtnClick_GetReward() : takeAd();
        // Both tracks are paid by now, so this further claim must neither pay again nor list the
        // row as cleared twice.
        pass.BtnClick_GetReward();

        EXPECT_EQ(FindById(Player().Mission_Pass, row._id), nullptr);
        EXPECT_EQ(TestPlayer::Saved().List_ClearMissionPass, std::vector<std::string>{row._id});
        EXPECT_EQ(Player().AP.Number(), ap + 1) << "the one ad";
        // Adds up just the tracks that pay in jewels; a track with another kind of reward adds 0
        // to the sum.
        EXPECT_EQ(Gems(), gems + (row.reward_type == "jewel" ? row.reward_cnt : 0) +
                              (row.ad_reward_type == "jewel" ? row.ad_reward_cnt : 0));
        EXPECT_TRUE(pass.Obj_PanCompleted->IsActive() && pass.Obj_PanCompletedPre->IsActive());
    }
}

TEST_F(ProgressScreens, PassDotsFollowTheFirstReachedRowOfEachPass) {
    struct Case {
        int maxStage;
        int64_t kills;
        bool stage, stage2, battle, button;
    };
    // The columns are the best stage, the kills, and then the dots expected on the two stage tabs,
    // the battle tab and the mission button. The last two rows differ in the stage alone: 600
    // kills light no battle dot at stage 15 and do at 25.
    const Case cases[] = {
        {11, 0, true, false, false, true},
        {1100, 0, true, false, false, true},  // a first-tier row hides the second tier's dot
        {15, 600, true, false, false, true},  // the battle pass is still locked
        {25, 600, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxStage);
        Player().Max_Stage.Number(c.maxStage);
        Player().Acc_KillMob.Number(c.kills);
        mission->CheckMissionProgress();
        EXPECT_EQ(mission->Obj_notiTabStage->IsActive(), c.stage);
        EXPECT_EQ(mission->Obj_notiTabStage2->IsActive(), c.stage2);
        EXPECT_EQ(mission->Obj_notiTabBattle->IsActive(), c.battle);
        EXPECT_EQ(mission->Obj_notiMissionBtn->IsActive(), c.button);
    }
    Player().Max_Stage.Number(1100);
    // Marks the whole first tier as cleared, the row that lies exactly on the tier's limit
    // included. With none of them left to claim, the second tier's dot may show.
    for (const TableData_Mission& row : Tables().TD_Mission()) {
        if (row.kind == "pass_stage" && row.goal <= Ctr_Mission::StageTierGoal) {
            Player().List_ClearMissionPass.push_back(row._id);
        }
    }
    mission->CheckMissionProgress();
    EXPECT_TRUE(mission->Obj_notiTabStage2->IsActive());
}

TEST_F(ProgressScreens, AQuestCompletesPaysAndMovesOn) {
    EXPECT_EQ(Player().MainQuest.id, "1");
    const auto& quests = Tables().TD_Quest();
    const auto kills = std::ranges::find(quests, "kill_mob", &TableData_Quest::type);
    ASSERT_NE(kills, quests.end());
    Player().MainQuest = QuestInfo{kills->_id};
    // The player's quest was swapped without telling the bar, which still holds the one before.
    // Entering again is what makes the two agree, and counting works from there on.
    quest->AddProgressQuest(1, "kill_mob");
    EXPECT_EQ(Player().MainQuest.progress.Number(), 0) << "dropped while the bar shows the quest before";
    Enter();

    // Progress of another type than the quest's is ignored. If these 5 were counted, the next line
    // would already complete the quest.
    quest->AddProgressQuest(5, "gacha_soul");
    quest->AddProgressQuest(kills->goal - 1, "kill_mob");
    EXPECT_FALSE(quest->Obj_PanComplete->IsActive());
    EXPECT_EQ(quest->lbl_Quest->Text(), Localize(kills->name, kills->goal - 1, kills->goal));
    // The last kill goes through the call that the game itself uses for kills, which shows that it
    // reaches the quest bar.
    AppData().AddKillMobCount();
    EXPECT_TRUE(quest->Obj_PanComplete->IsActive());
    EXPECT_TRUE(quest->Obj_Finger->IsActive());

    const int64_t gems = Gems();
    Tap(*quest, "BtnClick_GetReward");
    EXPECT_EQ(Gems(), gems + kills->reward_cnt);
    // Quests follow one another in the order of the table, so the one after this row is the next
    // in the chain.
    const TableData_Quest& next = *(kills + 1);
    EXPECT_EQ(Player().MainQuest.id, next._id);
    Tap(*quest, "BtnClick_GetReward");
    EXPECT_EQ(Gems(), gems + kills->reward_cnt) << "the next quest only leads to its screen";
    EXPECT_EQ(ui->Obj_PanMenus[InGameUiMgr::StatusTab]->IsActive(), next.type.starts_with("up_"));

    Player().MainQuest = QuestInfo{quests.back()._id, true};
    quest->RefreshUI();
    EXPECT_FALSE(quest->IsActive()) << "the chain is over";
}

TEST_F(ProgressScreens, AStageQuestPollsTheBestStage) {
    const auto& quests = Tables().TD_Quest();
    const auto stage = std::ranges::find(quests, "stage_clear", &TableData_Quest::type);
    Player().MainQuest = QuestInfo{stage->_id};
    Enter();
    EXPECT_EQ(quest->lbl_QuestC->Text(), Localize(stage->name, Tables().GetStageName(stage->goal)));
    // A best stage equal to the goal is not enough; it has to be one higher. No progress is
    // reported here: the bar looks for itself about once a second, hence the runs of 1.1 seconds.
    Player().Max_Stage.Number(stage->goal);
    game.RunSeconds(1.1f);
    EXPECT_FALSE(quest->Obj_PanComplete->IsActive());
    Player().Max_Stage.Number(stage->goal + 1);
    game.RunSeconds(1.1f);
    EXPECT_TRUE(quest->Obj_PanComplete->IsActive());
}

TEST_F(ProgressScreens, ABookSetIsClaimedOnceForEachLevel) {
    const TableData_Book& set = Tables().TD_Book().front();
    ASSERT_EQ(set.list_ids.size(), 3u);
    Player().List_Skill.clear();
    // Leaves out the last of the three members. A missing member counts as level 0 and so holds
    // the set back, although the other two are at level 3.
    for (size_t i = 0; i + 1 < set.list_ids.size(); ++i) Player().List_Skill.push_back({set.list_ids[i], Crypt_Int(3)});
    book->CheckBookProgress();
    EXPECT_FALSE(book->Obj_notiBookBtn->IsActive());
    Open(book->Owner());
    auto& row = book->Tabs[Ctr_Book::SkillTab].scrollView->content->Child(0).Get<Ctr_ItemBook>();
    EXPECT_TRUE(row.Members[2].Obj_IconLock->IsActive());
    EXPECT_EQ(row.Members[2].lbl_IconLv->Text(), "Lv.0");
    EXPECT_FALSE(row.Members[3].Obj_IconPan->IsActive());
    EXPECT_FALSE(row.Obj_GetRewardBtn->IsActive());

    Player().List_Skill.push_back({set.list_ids[2], Crypt_Int(3)});
    book->CheckBookProgress();
    EXPECT_TRUE(book->Obj_notiBookBtn->IsActive());
    book->OnClickTab_Skill();
    const int64_t gems = Gems();
    // With all three members at level 3 there are three levels to claim, one for each tap, and the
    // button goes after the third.
    for (int level = 1; level <= 3; ++level) Tap(*book, "BtnClick_GetReward");
    EXPECT_FALSE(row.Obj_GetRewardBtn->IsActive());
    EXPECT_EQ(Gems(), gems + 3 * set.reward_cnt + 3 * set.add_rate_reward);
    PlayerData saved = TestPlayer::Saved();
    // The progress names the next level to claim: it starts at 1 and is 4 after three claims.
    EXPECT_EQ(FindById(saved.Book_Info, set._id)->progress.Number(), 4);
    EXPECT_FALSE(book->Tabs[Ctr_Book::SkillTab].noti->IsActive());

    // Progress one past the maximum means that the set is finished. With a maximum of 50 that is
    // 51, and members at level 55 neither open a further claim nor raise the level in the title
    // above 50.
    FindById(Player().Book_Info, set._id)->progress.Number(set.max + 1);
    for (auto& owned : Player().List_Skill) owned.lv.Number(set.max + 5);
    book->RefreshUI();
    EXPECT_TRUE(row.Obj_Complete->IsActive());
    EXPECT_EQ(row.lbl_title->Text(), FillText("Lv.{0} {1}", set.max, Localize(set.name)));
    EXPECT_FALSE(book->Tabs[Ctr_Book::SkillTab].noti->IsActive());
}

// A player well on: rows in every state, so that the pictures show them all.
void PlayWellOn() {
    // Comes first, because the lines below replace parts of what it fills in, and the last one
    // needs a skill to be in the list.
    TestPlayer::OwnEverything();
    PlayerData& player = Player();
    player.Max_Stage.Number(1120);
    player.Acc_KillMob.Number(120000);
    player.Mission_Pass = {{"pass_stage_10", true}, {"pass_stage_15", false, true}};
    // The daily list has to carry today's date, or the next mission check would take it for an old
    // day's and empty it.
    player.NowDayMissionSetDate = UtcNow().DateText();
    player.Mission_Day = {{"day_kill", true, false, Crypt_Int(400)},
                          {"day_upgrade", false, false, Crypt_Int(30)},
                          {"day_ad", false, false, Crypt_Int(1)}};
    player.List_ClearMissionPass = {"pass_stage_5"};
    player.Book_Info = {{"book_01", false, false, Crypt_Int(51)}};
    player.List_Skill.at(0).lv.Number(2);
}

TEST_F(ProgressScreens, TextsFitInEveryLanguage) {
    PlayWellOn();
    for (const auto& [language, tag] : EveryLanguage) {
        Enter(language);
        // The pictures are named by window, tab and language, beginning with
        // progress_mission_day_. The wait gives a window that was just opened or switched time to
        // settle before its texts are checked.
        const auto shoot = [&](const std::string& name) {
            game.RunSeconds(0.6f);
            frame.Picture("progress_" + name + "_" + tag);
            TestFrame::ExpectReadable(name);
        };
        mission->CheckMissionProgress();
        const std::pair<std::function<void()>, const char*> tabs[] = {
            {[this] { mission->OnClickTab_Day(); }, "day"},
            {[this] { mission->OnClickTab_Stage2(); }, "stage2"},
            {[this] { mission->OnClickTab_Battle(); }, "battle"}};
        for (const auto& [click, name] : tabs) {
            Open(mission->Owner());
            click();
            shoot(std::string("mission_") + name);
        }
        // Closed before the book opens, so that the later pictures show the book and the quest bar
        // without the mission window.
        mission->SetActive(false);
        Open(book->Owner());
        book->OnClickTab_Soul();
        shoot("book");
        book->OnClickTab_Skill();
        book->SetActive(false);
        Player().MainQuest = QuestInfo{"1"};
        // The bar keeps the quest it showed last until it is refreshed, so each change of the
        // player's quest needs this call before its picture.
        quest->RefreshUI();
        shoot("quest_done");
        Player().MainQuest = QuestInfo{std::ranges::find(Tables().TD_Quest(), "kill_mob", &TableData_Quest::type)->_id};
        quest->RefreshUI();
        shoot("quest");
    }
}

}  // namespace

// The stage loop as a player meets it: a stage won, a boss that outlasts its time and is retried by its button, the
// bosses in a row after a fall-back, a death that costs a stage, a pause and a return, and the same game twice from the
// same seed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "battle/ChrController.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "support/TestGame.h"
#include "tables/TableDataMgr.h"

namespace {

// An upgrade id that is not in the player's list changes nothing and reports nothing, so a
// misspelt id would leave the old level in place.
void SetLevel(PlayerData& player, std::string_view upgrade, int level) {
    for (PlayerData::UpStatInfo& info : player.List_Upgrade) {
        if (info.id == upgrade) info.lv.Number(level);
    }
}

int NowStage() {
    return Player().Now_Stage.Number();
}

int BestStage() {
    return Player().Max_Stage.Number();
}

// A null panel counts as not shown, so a wait can poll a panel before it has been set.
bool Shows(const Object* panel) {
    return panel && panel->IsActive();
}

// Opened as binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, which the replay test rules out before it compares.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class StageBattle : public testing::Test {
protected:
    TestGame game;
};

TEST_F(StageBattle, AWonStageStepsOnToTheNextAtItsFirstWaveAndPays) {
    game.EnterAt(50);
    const int64_t goldBefore = Player().Gold.Number();
    // Waves count from 0, so reaching 1 means that the first one is over.
    ASSERT_TRUE(game.WaitUntil([] { return Battle().NowWave == 1; }, 60)) << "the first wave ends";
    ASSERT_TRUE(game.WaitUntil([] { return Shows(Frame().Obj_PanGaugeBoss); }, 90)) << "the boss comes after the waves";
    EXPECT_TRUE(Frame().lbl_NowStage->Text().ends_with("BOSS")) << Frame().lbl_NowStage->Text();

    ASSERT_TRUE(game.WaitUntil([] { return Shows(Frame().Pan_ClearStage); }, 60));
    EXPECT_EQ(BestStage(), 51);
    EXPECT_EQ(NowStage(), 51);
    EXPECT_EQ(Player().Now_Stage_Wave.Number(), 0);
    EXPECT_GT(Player().Gold.Number(), goldBefore) << "the kills paid their gold";
    // The player's stage has already moved on while the clear panel shows. The battle loads the
    // new stage afterwards, so its own number needs a second wait.
    ASSERT_TRUE(game.WaitUntil([] { return !Battle().isLoading && Battle().NowStageNum == 51; }, 10));
    EXPECT_EQ(Battle().NowWave, 0);
}

TEST_F(StageBattle, ABossThatOutlastsItsTimeRunsOffAndItsButtonBringsItBack) {
    // Too weak to beat the boss in time, strong enough to live through it.
    game.EnterAt(50, [](PlayerData& player) {
        // Standing at 49 with a best of 50 puts the game into farming, where the boss comes only
        // by its button.
        player.Now_Stage.Number(49);
        SetLevel(player, "atk", 1);
    });
    ASSERT_TRUE(game.WaitUntil([] { return !Battle().isLoading; }, 10));
    ASSERT_TRUE(game.CanTap("BtnClick_BossStart")) << "a stage below the best is farmed";
    game.Tap("BtnClick_BossStart");
    ASSERT_TRUE(game.WaitUntil([] { return Shows(Frame().Obj_PanGaugeBoss); }, 10));
    const float limit = Battle().TimeLimit();
    ASSERT_GT(limit, 0);

    // The wait runs five seconds past the boss's own limit, enough for the time-out to show
    // without tying the test to a fixed length.
    ASSERT_TRUE(game.WaitUntil([] { return Shows(Frame().Pan_TimeOver); }, limit + 5));
    EXPECT_FALSE(Mage().IsDead());
    EXPECT_EQ(NowStage(), 49) << "a time-out costs nothing but the attempt";
    ASSERT_TRUE(game.WaitFor("BtnClick_BossStart", 10));
    // NowWave equal to the stage's wave count marks farming, with the waves counted as done. A
    // fresh attempt at a stage starts from 0 instead.
    EXPECT_EQ(Battle().NowWave, Battle().NowStageData->wave) << "it farms again";

    ASSERT_TRUE(game.WaitUntil([] { return !Battle().isLoading; }, 10));
    EXPECT_TRUE(Shows(Frame().Obj_PanHelp)) << "the help says how to get stronger";
    game.Tap("BtnClick_Close");
    // The attack is raised in the running game, with no restart, so the second attempt meets the
    // same boss with a stronger mage.
    SetLevel(Player(), "atk", 2105);
    game.Tap("BtnClick_BossStart");
    ASSERT_TRUE(game.WaitUntil([] { return NowStage() == 50; }, limit + 5));
    EXPECT_EQ(BestStage(), 50);
}

TEST_F(StageBattle, AfterAFallBackTheClearedStagesComeAsBossesInARowUpToTheBest) {
    game.EnterAt(50, [](PlayerData& player) {
        // Two stages below the best gives the whole row: the boss of 48 by its button, the boss of
        // 49 unasked, then 50 from its first wave.
        player.Now_Stage.Number(48);
        SetLevel(player, "atk", 2105);
    });
    ASSERT_TRUE(game.WaitUntil([] { return !Battle().isLoading; }, 10));
    game.Tap("BtnClick_BossStart");
    ASSERT_TRUE(game.WaitUntil([] { return NowStage() == 49; }, 60));

    ASSERT_TRUE(game.WaitUntil([] { return Battle().NowStageNum == 49 && Shows(Frame().Obj_PanGaugeBoss); }, 20))
        << "the next boss comes by itself";
    EXPECT_EQ(Battle().NowWave, Battle().NowStageData->wave) << "without its waves";
    ASSERT_TRUE(game.WaitUntil([] { return Battle().NowStageNum == 50 && !Battle().isLoading; }, 60));
    EXPECT_EQ(Battle().NowWave, 0) << "the best stage starts with its waves";
    EXPECT_EQ(BestStage(), 50);
}

TEST_F(StageBattle, ADeathInTheWavesFallsBackAStageAndFarmsIt) {
    // Equipped for stage 50, at stage 400.
    game.EnterAt(50, [](PlayerData& player) {
        // Both numbers are raised, so this is a fall from the best stage itself. The equipment
        // stays that of stage 50, which makes the death certain enough to wait for.
        player.Max_Stage.Number(400);
        player.Now_Stage.Number(400);
    });
    ASSERT_TRUE(game.WaitUntil([] { return Shows(Frame().Pan_DiePlayer); }, 60));
    EXPECT_LT(Battle().NowWave, Battle().NowStageData->wave) << "in the waves";
    EXPECT_EQ(NowStage(), 399);
    EXPECT_EQ(BestStage(), 400);
    ASSERT_TRUE(game.WaitUntil([] { return Battle().NowStageNum == 399 && !Battle().isLoading; }, 10));
    EXPECT_TRUE(Shows(Frame().Obj_BtnBossStart));
    EXPECT_EQ(Battle().NowWave, Battle().NowStageData->wave) << "it farms";
    EXPECT_FALSE(Mage().IsDead()) << "the mage stands again";
    EXPECT_EQ(Mage().HP(), Mage().SetHp.Number());
}

TEST_F(StageBattle, AShortPauseLeavesTheFightAndALongOneRestartsItFromTheResumeScreen) {
    game.EnterAt(50);
    // The list must hold an enemy before front() is called on it below.
    ASSERT_TRUE(game.WaitUntil([] { return !Battle().chr_emList.empty(); }, 10));
    game.Wait(3);
    const int stage = Battle().NowStageNum;
    // Kept only to compare addresses. If the same enemy is still listed after the short pause, the
    // fight was not rebuilt.
    const ChrController* enemy = Battle().chr_emList.front();

    game.Away(20);
    EXPECT_FALSE(Player().LastPause.empty()) << "the pause stamps the time for the offline reward";
    EXPECT_FALSE(Shows(Battle().Obj_PanResumeLoad));
    EXPECT_FALSE(Battle().isLoading);
    EXPECT_TRUE(std::ranges::find(Battle().chr_emList, enemy) != Battle().chr_emList.end()) << "nothing restarted";

    // One minute past the threshold from the common table, so the test follows when that value
    // changes.
    game.Away(Common().offline_reward_able_sec + 60);
    ASSERT_TRUE(game.WaitUntil([] { return Shows(Battle().Obj_PanResumeLoad); }, 2));
    ASSERT_TRUE(game.WaitUntil([] { return Shows(Frame().Pan_PopOfflineReward); }, 10));
    EXPECT_EQ(Battle().NowStageNum, stage);
    ASSERT_TRUE(game.WaitFor("BtnClick_Close", 5));
    game.Tap("BtnClick_Close");
    ASSERT_TRUE(game.WaitUntil([] { return !Battle().chr_emList.empty() && !Battle().isLoading; }, 20))
        << "the stage starts again";
}

// Drawing reads the game and changes none of it: the pictures are taken from the middle of the fight.
std::string SaveAfterAFight(bool drawn, const std::filesystem::path& pictures) {
    TestGame game({.seed = 7});
    game.EnterAt(2400);
    for (int second = 0; second < 40; ++second) {
        // One input at a fixed second is part of the replay, so both runs must receive it at the
        // same moment.
        if (second == 12) game.TryTap("OnClickTab_SkillAuto");
        game.Wait(1);
        // Pictures come at seconds 0, 4, 8 and so on up to 36, ten in all, each after that second
        // has been played.
        if (drawn && second % 4 == 0) game.Screenshot(pictures / ("fight" + std::to_string(second) + ".png"));
    }
    // The game is closed before the file is read, so the comparison is of the save as the finished
    // run leaves it.
    game.Close();
    return FileText(game.dataDir.Path() / "Data_Player.dat");
}

TEST(StageReplay, TheSameSeedAndInputGiveTheSameSaveDrawnOrNot) {
    TempDir pictures;
    const std::string undrawn = SaveAfterAFight(false, pictures.Path());
    ASSERT_FALSE(undrawn.empty());
    EXPECT_EQ(SaveAfterAFight(true, pictures.Path()), undrawn);
    // The last picture proves that the drawn run really drew through to the end; otherwise equal
    // saves would say nothing about drawing.
    EXPECT_TRUE(std::filesystem::exists(pictures.Path() / "fight36.png"));
}

}  // namespace

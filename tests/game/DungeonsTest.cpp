// The four dungeons played from the dungeon menu to their end and back to the stage, with automatic replay on and off:
// each entry takes one key, each reward comes once, and afterwards the stage runs again with the veil gone and the
// time scale back. The outcome is forced: a short time limit runs the clock out, deadly enemies kill the mage, and
// a veteran of stage 2,400 clears.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "battle/ChrController.h"
#include "battle/CtrGaugeChr.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppUtil.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "screens/shop/Ctr_GetArtifact.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/widgets/TabButton.h"
#include "support/TestGame.h"
#include "tables/TableDataMgr.h"

namespace {

using GameMode = InGameMgr::GameMode;

enum class Dungeon { Gold, Boss, Artifact, DevilKing };
enum class Outcome { Cleared, TimedOut, Died };

struct Ending {
    const char* name;
    Dungeon dungeon;
    Outcome outcome;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

const char* StartButton(Dungeon dungeon) {
    switch (dungeon) {
        case Dungeon::Gold: return "BtnClick_StartDunGold";
        case Dungeon::Boss: return "BtnClick_StartDunBoss";
        case Dungeon::Artifact: return "BtnClick_StartDunArtifact";
        case Dungeon::DevilKing: return "BtnClick_StartDunDevilKing";
    }
    return "";
}

// What the rewards of a run leave in the save.
struct Tally {
    int64_t keys, gems, bestDevilKing;
    int bossLevel, goldLevel, artifacts;

    static Tally Now() {
        const PlayerData& player = Player();
        return {
            player.Key.Number(),         player.Gem.Number(),         player.Max_Dmg_DevilKing.Number(),
            player.Max_DunBoss.Number(), player.Max_DunGold.Number(), static_cast<int>(player.List_Artifact.size())};
    }
};

class Dungeons : public testing::Test {
protected:
    void EnterWithKeys(int keys, int bossLevel = 1) {
        game.EnterAt(2400, [keys, bossLevel](PlayerData& player) {
            player.Key.Number(keys);
            player.Max_DunBoss.Number(bossLevel);
            player.Max_DunGold.Number(1);
        });
        game.Wait(2);
        Player().Key.Number(keys);  // over the day's top-up
        game.Tap("OnClickMenuTab(3)");
    }

    static void ForceOutcome(Outcome outcome) {
        if (outcome == Outcome::TimedOut) {
            Tables().DataCommon().dungeon_time_boss = Tables().DataCommon().dungeon_time_gold = 0.5f;
        }
    }

    static bool InDungeon() { return !Battle().InStage(); }
    static bool OverlayShown() { return Frame().MenuDunCtr->Obj_PanDungeonGame->IsActive(); }

    // Back in a running stage fight, with nothing of the dungeons left over.
    static bool BackOnStage() {
        const InGameMgr& battle = Battle();
        return battle.InStage() && !battle.isLoading && !battle.isEndGame && !OverlayShown() &&
               !Frame().Pan_Loading->IsActive();
    }

    // They can neither fall nor be survived.
    static void MakeEnemiesDeadly() {
        constexpr int64_t deadly = std::numeric_limits<int64_t>::max() / 4;
        for (ChrController* enemy : Battle().chr_emList) {
            if (enemy->HP() < deadly / 2) enemy->SetMobAbility(deadly, deadly, 5, true);
        }
    }

    // They outlast any clock, and harm no one: a boss that stands within reach as it comes still runs out of time.
    static void MakeEnemiesEndure() {
        constexpr int64_t enduring = std::numeric_limits<int64_t>::max() / 4;
        for (ChrController* enemy : Battle().chr_emList) {
            if (enemy->HP() < enduring / 2) enemy->SetMobAbility(enduring, 0, 1, enemy->isBoss);
        }
    }

    // Plays until the stage runs again.
    void PlayOut(Outcome outcome) {
        const bool back = game.WaitUntil(
            [outcome] {
                if (outcome == Outcome::TimedOut && InDungeon()) MakeEnemiesEndure();
                if (outcome == Outcome::Died && InDungeon()) MakeEnemiesDeadly();
                return BackOnStage();
            },
            600);
        EXPECT_TRUE(back) << "mode " << static_cast<int>(Battle().NowGameMode);
    }

    static PlayerData Saved() {
        return PlayerData::FromJson(AppUtil::LoadEncryptFile(AppDefines::constTablePath::Data_Player)).value();
    }
    std::string Toast() const { return Frame().Pan_Toast->IsActive() ? Frame().lbl_toast->Text() : ""; }

    TestGame game;
};

class EveryEnding : public Dungeons, public testing::WithParamInterface<std::tuple<Ending, bool>> {};

TEST_P(EveryEnding, CostsAKeyARunPaysOnceAndHandsBackToTheStage) {
    const auto& [ending, replay] = GetParam();
    EnterWithKeys(2);
    ForceOutcome(ending.outcome);
    const Tally before = Tally::Now();
    if (replay) game.Tap("TabClick_AutoReplay");
    game.Tap(StartButton(ending.dungeon));
    ASSERT_TRUE(OverlayShown());

    PlayOut(ending.outcome);
    // A replay goes on while keys last.
    const int expected = replay ? 2 : 1;
    const Tally after = Tally::Now();
    EXPECT_EQ(after.keys, before.keys - expected);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Frame().MenuDunCtr->Tab_AutoReplay->isOn());

    const bool cleared = ending.outcome == Outcome::Cleared;
    const int levelsCleared = cleared ? expected : 0;
    const auto& bossRows = Tables().TD_DunBoss();
    int64_t firstClearGems = 0;
    if (ending.dungeon == Dungeon::Boss) {
        for (int level = 1; level <= levelsCleared; ++level) firstClearGems += bossRows[level - 1].jewel;
    }
    EXPECT_EQ(after.bossLevel, before.bossLevel + (ending.dungeon == Dungeon::Boss ? levelsCleared : 0));
    EXPECT_EQ(after.goldLevel, before.goldLevel + (ending.dungeon == Dungeon::Gold ? levelsCleared : 0));
    EXPECT_EQ(after.gems, before.gems + firstClearGems);
    EXPECT_EQ(after.artifacts, before.artifacts + (ending.dungeon == Dungeon::Artifact ? expected : 0));
    EXPECT_EQ(Frame().MenuUpgradeCtr->PopGetArtifactCtr->IsActive(), ending.dungeon == Dungeon::Artifact)
        << "the last artifact won is shown";
    if (ending.dungeon == Dungeon::DevilKing) {
        EXPECT_GT(after.bestDevilKing, before.bestDevilKing);
    }
    game.Wait(3);
    EXPECT_TRUE(BackOnStage()) << "and it stays there";
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Ending, bool>>& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_replayed" : "_once");
}

INSTANTIATE_TEST_SUITE_P(Dungeons, EveryEnding,
                         testing::Combine(testing::Values(Ending{"boss_timed_out", Dungeon::Boss, Outcome::TimedOut},
                                                          Ending{"boss_cleared", Dungeon::Boss, Outcome::Cleared},
                                                          Ending{"boss_died", Dungeon::Boss, Outcome::Died},
                                                          Ending{"gold_timed_out", Dungeon::Gold, Outcome::TimedOut},
                                                          Ending{"gold_cleared", Dungeon::Gold, Outcome::Cleared},
                                                          Ending{"gold_died", Dungeon::Gold, Outcome::Died},
                                                          Ending{"artifact_cleared", Dungeon::Artifact,
                                                                 Outcome::Cleared},
                                                          Ending{"artifact_died", Dungeon::Artifact, Outcome::Died},
                                                          Ending{"devil_king_died", Dungeon::DevilKing, Outcome::Died}),
                                          testing::Bool()),
                         NameOf);

// What a frame of the battle shows from a run's end until the next fight's title: the mage in the room that it fought
// in, or the dark of the fade, never the void behind the room without anyone in it; and the mage's bars with their
// amounts, or not at all.
class WayBack : public Dungeons, public testing::WithParamInterface<std::tuple<Ending, bool>> {
protected:
    struct Seen {
        int frames = 0, emptyRooms = 0, emptyBars = 0;
        double firstEmptyRoom = -1;
    };

    static bool FadedDark() { return Frame().img_GameFade->IsLive() && Frame().img_GameFade->color.a >= 0.9f; }
    static bool MageInItsRoom() {
        const float x = Battle().ToScreen(Mage().Position()).x;
        const bool inView = Mage().Owner().IsLive() && x >= 0 && x <= Engine::Current().screen.CanvasSize().x;
        const bool room = std::ranges::any_of(Battle().Trans_BG->Children(), &Object::IsActive) ||
                          Battle().NowGameMode == GameMode::DungeonArtifact;
        return inView && room;
    }
    static bool ShowsAnEmptyBar() {
        return std::ranges::any_of(std::array{Frame().GaugePlayerHP, Frame().GaugePlayerMP}, [](CtrGaugeChr* bar) {
            return bar->IsLive() && (!bar->lbl_leftHp->IsLive() || bar->lbl_leftHp->Text().empty());
        });
    }

    void Watch() {
        game.WatchFrames([this, ended = false, titled = false]() mutable {
            seen.emptyBars += ShowsAnEmptyBar();
            const bool title = Frame().Pan_ToastGameMode->IsActive();
            if (!ended) {
                ended = Battle().isEndGame && InDungeon();
            } else if (!titled) {
                // A title that shows already blinks off for a moment, and comes back for the next fight.
                if (title && !titleBefore) {
                    titled = true;
                } else {
                    ++seen.frames;
                    if (!FadedDark() && !MageInItsRoom()) {
                        if (seen.emptyRooms++ == 0) seen.firstEmptyRoom = game.SecondsPlayed();
                    }
                }
            }
            titleBefore = title;
        });
    }

    Seen seen;
    bool titleBefore = false;
};

TEST_P(WayBack, ShowsTheMageInItsRoomOrTheFadeUntilTheNextTitle) {
    const auto& [ending, replay] = GetParam();
    EnterWithKeys(2);
    ForceOutcome(ending.outcome);
    if (replay) game.Tap("TabClick_AutoReplay");
    game.Tap(StartButton(ending.dungeon));
    Watch();
    PlayOut(ending.outcome);
    game.WatchFrames({});
    EXPECT_GT(seen.frames, 20) << "the way back was watched";
    EXPECT_EQ(seen.emptyRooms, 0) << "frames of an empty room, the first at " << seen.firstEmptyRoom << " s";
    EXPECT_EQ(seen.emptyBars, 0) << "frames with the mage's bars black and empty";
}

INSTANTIATE_TEST_SUITE_P(Dungeons, WayBack,
                         testing::Combine(testing::Values(Ending{"boss_cleared", Dungeon::Boss, Outcome::Cleared},
                                                          Ending{"boss_timed_out", Dungeon::Boss, Outcome::TimedOut},
                                                          Ending{"gold_cleared", Dungeon::Gold, Outcome::Cleared},
                                                          Ending{"gold_timed_out", Dungeon::Gold, Outcome::TimedOut},
                                                          Ending{"artifact_cleared", Dungeon::Artifact,
                                                                 Outcome::Cleared},
                                                          Ending{"devil_king_died", Dungeon::DevilKing, Outcome::Died}),
                                          testing::Bool()),
                         NameOf);

TEST_F(Dungeons, GivingUpReturnsToTheStageKeepsTheDevilKingsBestAndTheArtifactRunStillPays) {
    EnterWithKeys(3);
    for (const char* start : {"BtnClick_StartDunArtifact", "BtnClick_StartDunGold", "BtnClick_StartDunDevilKing"}) {
        const Tally before = Tally::Now();
        game.Tap("TabClick_AutoReplay");
        game.Tap(start);
        game.Wait(8);
        game.Tap("BtnClick_StopDungeon");
        PlayOut(Outcome::Cleared);
        game.TryTap("BtnClick_Close");  // the artifact won so far
        const Tally after = Tally::Now();
        EXPECT_EQ(after.keys, before.keys - 1) << start;
        EXPECT_EQ(after.artifacts - before.artifacts, start == std::string("BtnClick_StartDunArtifact")) << start;
        EXPECT_FLOAT_EQ(TimeScale(), 1) << start;
        if (start == std::string("BtnClick_StartDunDevilKing")) {
            EXPECT_GT(after.bestDevilKing, 0);
            EXPECT_EQ(Saved().Max_Dmg_DevilKing.Number(), after.bestDevilKing);
        }
    }
}

// The give-up hands back to the stage half a second later; a long absence within that half second restarts the fight
// first, and the overlay and the veil must not outlive the give-up that would have taken them away.
TEST_F(Dungeons, AnAbsenceRightAfterGivingUpStillHandsBackToTheStage) {
    EnterWithKeys(3);
    game.Tap("BtnClick_StartDunBoss");
    game.Wait(8);
    game.Tap("BtnClick_StopDungeon");
    game.Away(3600);
    EXPECT_TRUE(game.WaitUntil(BackOnStage, 20));
    EXPECT_TRUE(game.CanTap("BtnClick_Close")) << "the offline reward takes a tap";
}

// Levels above the best can be looked at but not entered; the table's last row is as far as the arrows go.
TEST_F(Dungeons, TheArrowsStayWithinTheTableAndALockedLevelCannotBeEntered) {
    game.EnterAt(2400, [](PlayerData& player) {
        player.Max_DunGold.Number(static_cast<int>(Tables().TD_DunGold().size()) + 5);
    });
    game.Wait(2);
    const int rows = static_cast<int>(Tables().TD_DunGold().size());
    game.Tap("OnClickMenuTab(3)");
    Ctr_DungeonMenu& menu = *Frame().MenuDunCtr;
    EXPECT_EQ(menu.NowSelectGold, rows) << "a best beyond the table shows its last row";
    game.Tap("BtnClick_DunGoldArrow(false)");
    EXPECT_EQ(menu.NowSelectGold, rows);
    EXPECT_TRUE(menu.Obj_BtnTxtReGold->IsActive());

    Player().Max_DunBoss.Number(1);
    menu.RefreshUI();
    game.Tap("BtnClick_DunBossArrow(true)");
    EXPECT_EQ(menu.NowSelectBoss, 1);
    game.Tap("BtnClick_DunBossArrow(false)");
    EXPECT_EQ(menu.NowSelectBoss, 2);
    EXPECT_TRUE(menu.Obj_LockBtnBoss->IsActive());
    EXPECT_TRUE(menu.Obj_BtnKeyBoss->IsActive());
    const int64_t keys = Player().Key.Number();
    game.Tap("BtnClick_StartDunBoss");
    game.Wait(1);
    EXPECT_EQ(Player().Key.Number(), keys);
    EXPECT_FALSE(OverlayShown());
}

// Without keys the open levels take an ad, twice a UTC day for each dungeon. Off the phones the ad pays at once.
TEST_F(Dungeons, FreeEntriesByAdAreCountedPerDay) {
    EnterWithKeys(0);
    Ctr_DungeonMenu& menu = *Frame().MenuDunCtr;
    ASSERT_TRUE(menu.Obj_BtnAdGold->IsActive());
    EXPECT_EQ(menu.lbl_adPlayGold->Text(), "2/2");
    for (int ad = 1; ad <= 2; ++ad) {
        game.Tap("BtnClick_StartDunGold");
        EXPECT_FALSE(OverlayShown()) << "not before the ad has paid";
        EXPECT_TRUE(game.WaitUntil(OverlayShown, 3)) << ad;
        PlayOut(Outcome::Cleared);
        EXPECT_EQ(Player().Cnt_DunGoldAD.Number(), ad);
        EXPECT_EQ(Saved().Cnt_DunGoldAD.Number(), ad) << "saved with the run's start";
    }
    EXPECT_EQ(menu.lbl_adPlayGold->Text(), "0/2");
    EXPECT_EQ(menu.lbl_adPlayBoss->Text(), "2/2") << "the boss dungeon counts apart";
    game.Tap("BtnClick_StartDunGold");
    EXPECT_EQ(Toast(), "No free entries left today!");
    EXPECT_FALSE(OverlayShown());

    EXPECT_EQ(Player().LastViewAD_DunGold, "2026-01-05");
    menu.RefreshUI();
    EXPECT_EQ(Player().Cnt_DunGoldAD.Number(), 2) << "still today";

    // The stamp of an earlier UTC day, or none, starts the count again.
    for (const char* stamp : {"2026-01-04", ""}) {
        Player().Cnt_DunGoldAD.Number(2);
        Player().LastViewAD_DunGold = stamp;
        menu.RefreshUI();
        EXPECT_EQ(Player().Cnt_DunGoldAD.Number(), 0) << stamp;
        EXPECT_EQ(menu.lbl_adPlayGold->Text(), "2/2") << stamp;
    }
}

TEST_F(Dungeons, NoKeyNoReplayAndAFullArtifactBagTakesNoKey) {
    EnterWithKeys(0);
    game.Tap("TabClick_AutoReplay");
    EXPECT_EQ(Toast(), "Not enough dungeon keys!");
    EXPECT_FALSE(Frame().MenuDunCtr->Tab_AutoReplay->isOn());

    Player().Key.Number(1);
    Player().List_Artifact.resize(Common().artifact_have_max);
    game.Tap("BtnClick_StartDunArtifact");
    EXPECT_TRUE(game.ShowsText("You can't hold any more artifacts."));
    EXPECT_EQ(Player().Key.Number(), 1);
    EXPECT_FALSE(OverlayShown());
}

// The devil king's ranking needs the network and a linked account.
TEST_F(Dungeons, TheDevilKingsRankingAsksForWhatItLacks) {
    EnterWithKeys(1);
    game.SetOnline(false);
    game.Tap("BtnClick_RankDevilKing");
    EXPECT_TRUE(game.ShowsText("Connect to the internet and try again."));
    game.Tap("BtnClick_Alert");
    game.SetOnline(true);
    game.Tap("BtnClick_RankDevilKing");
    EXPECT_TRUE(game.ShowsText("Rankings need a linked account."));
    EXPECT_FALSE(Frame().MenuDunCtr->Obj_PanPopRankDevilKing->IsActive());
}

// A level cleared before runs faster, and the next level to clear runs at the game's own speed.
TEST_F(Dungeons, AReplayOfAClearedLevelRunsFasterUntilTheOverlayCloses) {
    EnterWithKeys(2, 3);
    game.Tap("BtnClick_DunBossArrow(true)");
    EXPECT_EQ(Frame().MenuDunCtr->NowSelectBoss, 2);
    const int64_t gems = Player().Gem.Number();
    game.Tap("BtnClick_StartDunBoss");
    game.Wait(1);
    EXPECT_FLOAT_EQ(TimeScale(), 1.5f);
    PlayOut(Outcome::Cleared);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_EQ(Player().Gem.Number(), gems) << "no first-clear gems for a level cleared before";
    EXPECT_EQ(Frame().MenuDunCtr->NowSelectBoss, 3) << "the selection moves on to the next level to clear";
    game.Tap("BtnClick_StartDunBoss");
    game.Wait(1);
    EXPECT_FLOAT_EQ(TimeScale(), 1);
}

// Hits that land while the gold dungeon fades in or out pay by the fight that their monster came out in: a stage's
// monster pays nothing for a hit that doesn't slay it and its stage's gold when it falls, and one of the dungeon pays
// the dungeon's gold.
class FadingFight : public Dungeons {
protected:
    static constexpr int Level = 30;

    void SetUp() override {
        game.EnterAt(100, [](PlayerData& player) {
            player.Key.Number(5);
            player.Max_DunGold.Number(Level);
        });
        game.Wait(2);
        game.Tap("OnClickMenuTab(3)");
    }

    // Whatever the mage's own hits pay comes down to nothing, and what they paid before has landed.
    void LetHitsPayNothing() {
        game.WaitUntil(
            [] {
                MakeEnemiesEndure();
                return false;
            },
            2.5);
    }

    // A blow that takes a tenth of its HP, or all of it.
    static void Strike(ChrController& enemy, bool slay) {
        enemy.SetMobAbility(1000000, 0, 1, false);
        enemy.SetDamage(slay ? 10000000 : 100000, false);
    }

    static int64_t DungeonGold() { return Tables().TD_DunGold().at(Level - 1).gold; }
};

TEST_F(FadingFight, AStageMonsterHitAsTheGoldDungeonFadesInPaysAsAStageMonster) {
    for (const bool slay : {false, true}) {
        ASSERT_TRUE(game.WaitUntil([] { return !Battle().chr_emList.empty(); }, 10));
        LetHitsPayNothing();
        const int64_t gold = Player().Gold.Number();
        game.Tap("BtnClick_StartDunGold");
        ASSERT_FALSE(Battle().chr_emList.empty());
        Strike(*Battle().chr_emList.front(), slay);
        const auto waveOut = [] { return !Battle().chr_emList.empty() && Battle().chr_emList.front()->LockedMove; };
        ASSERT_TRUE(game.WaitUntil(waveOut, 10));
        const int64_t stageKill = Tables().StageRow(Player().Now_Stage.Number()).Gold.Number();
        EXPECT_EQ(Player().Gold.Number() - gold, slay ? stageKill : 0) << "slain: " << slay;
        game.Tap("BtnClick_StopDungeon");
        PlayOut(Outcome::Cleared);
    }
}

TEST_F(FadingFight, AGoldDungeonMonsterSlainAsTheGiveUpFadesOutPaysTheDungeonsGold) {
    game.Tap("BtnClick_StartDunGold");
    ASSERT_TRUE(game.WaitUntil([] { return Battle().NowDunGoldWave == 1 && !Battle().chr_emList.empty(); }, 10));
    LetHitsPayNothing();
    const int64_t gold = Player().Gold.Number();
    game.Tap("BtnClick_StopDungeon");
    ASSERT_TRUE(Battle().InStage());
    ASSERT_FALSE(Battle().chr_emList.empty());
    Strike(*Battle().chr_emList.front(), true);
    game.Wait(2.5);
    EXPECT_GE(Player().Gold.Number() - gold, DungeonGold()) << "not what a stage kill pays";
}

TEST(DungeonMenu, ReadsWholeInEveryLanguage) {
    for (SystemLanguage language : AllLanguages) {
        TestGame localized({.language = language});
        localized.EnterAt(2400);
        localized.Wait(2);
        localized.Tap("OnClickMenuTab(3)");
        localized.Wait(1);
        localized.ExpectReadable("the dungeon menu");
        localized.Tap("BtnClick_StartDunBoss");
        localized.Wait(6);
        localized.ExpectReadable("the overlay");
    }
}

}  // namespace

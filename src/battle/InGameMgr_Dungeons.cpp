// The four dungeons. A run's last step hands back to the dungeon menu, whose automatic replay may start the next run
// there and then, and so stop the very task that called it.
#include <array>

#include "battle/ChrController.h"
#include "battle/InGameUiMgr.h"
#include "engine/anim/Animator.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/shop/Ctr_GetArtifact.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/GameSpeed.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

// An artifact boss hits harder each time that its HP falls below the next share.
struct RageStep {
    // The share runs from 0 to 1. The factor applies to the boss's base attack and replaces the
    // previous step's factor instead of multiplying it.
    float belowShare, attackFactor;
};
// Must stay in falling order of share, because the fight walks through the steps once, from front
// to back.
constexpr std::array<RageStep, 4> RageSteps{{{0.7f, 1.1f}, {0.5f, 1.3f}, {0.3f, 1.5f}, {0.1f, 1.8f}}};

// An index from zero. This row gives the king's starting strength; the first prize already comes
// from the row after it.
constexpr int DevilKingFirstRow = 50;

// The devil king grows through the rows of the boss dungeon, and on by the last row beyond them.
struct DevilKingStep {
    int64_t gold, atk, hp;
    int stone;
};

// Needs an index of zero or more and tables that aren't empty. The products saturate, so very
// large rows or a very long fight can't wrap round to negative numbers.
DevilKingStep DevilKingStepAt(int index) {
    const auto& bosses = Tables().TD_DunBoss();
    const auto& golds = Tables().TD_DunGold();
    const int rows = static_cast<int>(bosses.size());
    if (index < rows) {
        const TableData_DunBoss& row = bosses[index];
        // The gold table may be shorter than the boss table; its last row then serves for the
        // rest.
        const int64_t gold = golds[std::min<size_t>(index, golds.size() - 1)].gold;
        return {SaturatingMultiply(gold, 40), Cut(row.atk * 2), row.hp, Cut<int>(static_cast<float>(row.stone) * 0.1f)};
    }
    const TableData_DunBoss& last = bosses.back();
    return {SaturatingMultiply(golds.back().gold, 5),
            SaturatingMultiply(Cut(last.atk * static_cast<float>(index - rows + 3)), 2), last.hp,
            Cut<int>(static_cast<float>(last.stone) * 0.05f)};
}

}  // namespace

void InGameMgr::StartDungeon_Boss(int lv) {
    // Set before the task is made, as the run's first step looks up its row by this level.
    NowDunBossLV = lv;
    StartDungeon("RT_PlayDungeonBoss", RT_PlayDungeonBoss());
}

void InGameMgr::StartDungeon_Gold(int lv) {
    NowDunGoldLV = lv;
    NowGameMode = GameMode::DungeonGold;
    StartDungeon("RT_PlayDungeonGold", RT_PlayDungeonGold());
}

void InGameMgr::StartDungeon_Artifact() {
    NowDunArtifactWave = 0;
    NowDunArtifact_GetRate.Number(0);
    // One prize is owed for each run. GrantArtifact clears this, so the run's several endings can
    // each ask for it without paying twice.
    artifactOwed_ = true;
    NowGameMode = GameMode::DungeonArtifact;
    StartDungeon("RT_PlayDungeonArtifact", RT_PlayDungeonArtifact());
}

void InGameMgr::StartDungeon_DevilKing() {
    NowDunDevilKing_Hit.Number(0);
    NowGameMode = GameMode::DungeonDelvilKing;
    StartDungeon("RT_PlayDungeonDevilKing", RT_PlayDungeonDevilKing());
}

void InGameMgr::StartDungeon(std::string_view name, Task run) {
    // Stops all tasks, so it has to come before the new run is started, not after.
    StopNowGame();
    isLoading = true;
    isEndGame = false;
    StartTask(name, std::move(run));
}

// Without a background the void shows.
Task InGameMgr::RT_EnterDungeon(GameMode mode, std::string background, std::string title) {
    const bool isGold = mode == GameMode::DungeonGold;
    // A replay comes from a field that has faded out already.
    fieldDarkened_ = false;
    GameUiMgr->FadeGameTo(1, isGold ? 0.4f : 0.3f);
    co_await Seconds(isGold ? 0.5f : 0.3f);

    Ani_Portal->Play("hide");
    GameUiMgr->ShowLoading(false);
    GameUiMgr->RemoveStageName();
    NowGameMode = mode;
    co_await RT_NowGameCleanUp();
    LeaveField();
    if (!background.empty()) SetGameBG(background);
    co_await Seconds(0.8f);

    // Set before the stage name is shown and before the first wave is placed, since the distance
    // of a wave is worked out from it.
    NowDunGoldWave = 1;
    GameUiMgr->ShowGameModeToast(title);
    GameUiMgr->SetGaugeType(isGold || mode == GameMode::DungeonBoss);
    if (isGold) GameUiMgr->SetNowStageName();
    GameUiMgr->SetGameFade(1, 0, 0.4f);
    co_await PlayerIntroAct();
    co_await Seconds(0.2f);
}

void InGameMgr::EndDungeonFight() {
    StopRTBuff();
    isLoading = true;
    isEndGame = true;
}

// `level`, where the dungeon has levels, goes up once the result has named it.
Task InGameMgr::RT_DungeonCleared(int* level) {
    // The result is shown before the level goes up, and a dungeon without levels passes null.
    co_await RT_Victory(NowGameMode != GameMode::DungeonGold);
    if (level) ++*level;
    LeaveField();
    ClearFightDisplay();
    co_await Seconds(1.5f);
}

// After a death the stage needs no restart: the death's own ending does that.
void InGameMgr::HandBackFailedRun(GameMode mode, bool restartStage) {
    GameUiMgr->MenuDunCtr->ShowDungeonGame(false, false);
    GameUiMgr->MenuDunCtr->CheckAutoReplay(mode, restartStage);
}

Task InGameMgr::RT_PlayDungeonBoss() {
    // Levels count from 1 and rows from 0. A level outside the table throws here, before the
    // attempt is counted or the field fades.
    const TableData_DunBoss& row = Tables().TD_DunBoss().at(NowDunBossLV - 1);
    // Counted on entry, so a lost run counts towards the mission as well.
    GameUiMgr->MissionCtr->AddCntMissionDay("dun_challange_boss");
    co_await RT_EnterDungeon(GameMode::DungeonBoss, row.map, Localize("보스던전 Lv.{0}", NowDunBossLV));

    ChrController& boss = SpawnBoss(row.boss, row.hp, row.atk, row.boss_size, "RT_IntroBoss");
    const FightEnd end = co_await RT_FightBoss(&boss);
    isEndGame = true;
    if (end == FightEnd::Won) {
        co_await RT_BossDungeonCleared();
    } else if (end == FightEnd::TimeOut) {
        co_await RT_BossEscapes(&boss);
        OfferHelp();
        HandBackFailedRun(GameMode::DungeonBoss, true);
    } else {
        PlayerDeathEndGame(false);
        co_await Seconds(1.5f);
        HandBackFailedRun(GameMode::DungeonBoss, false);
    }
}

Task InGameMgr::RT_BossDungeonCleared() {
    // Max_DunBoss is the highest level open, not the highest beaten. With 5 stored, beating level
    // 5 is a first clear and stores 6, while beating level 4 again changes nothing. It has to be
    // worked out here, before the stored value and the level both go up.
    const bool firstClear = Player().Max_DunBoss.Number() <= NowDunBossLV;
    if (firstClear) {
        Player().Max_DunBoss.Number(NowDunBossLV + 1);
        // Given before the victory's waits, so a run that is stopped during its ending has already
        // paid. The row is also still the beaten level's, as RT_DungeonCleared raises
        // NowDunBossLV.
        AppData().ChangePlayerGetGem(Tables().TD_DunBoss()[NowDunBossLV - 1].jewel,
                                     FillText("dungeon_boss_{0}_clear", NowDunBossLV));
    }
    co_await RT_DungeonCleared(&NowDunBossLV);

    Ctr_DungeonMenu& menu = *GameUiMgr->MenuDunCtr;
    if (firstClear) {
        menu.ShowFirstClearBossDungeon();
    } else {
        menu.ClearDungeonGame(false);
    }
    co_await Seconds(firstClear ? 0.7f : 0.5f);
    menu.CheckAutoReplay(GameMode::DungeonBoss, true);
}

Task InGameMgr::RT_PlayDungeonGold() {
    GameUiMgr->MissionCtr->AddCntMissionDay("dun_challange_gold");
    co_await RT_EnterDungeon(GameMode::DungeonGold, "Vault", Localize("골드던전 Lv.{0}", NowDunGoldLV));

    const FightEnd end = co_await RT_FightGoldWaves();
    // Comes before the outcome is looked at, so that regeneration and buffs stop for all three
    // endings.
    EndDungeonFight();
    if (end == FightEnd::Won) {
        co_await RT_GoldDungeonCleared();
    } else if (end == FightEnd::TimeOut) {
        GameUiMgr->ShowGameResult(false, true);
        co_await Seconds(0.4f);
        co_await RT_WithdrawEnemies();
        co_await RT_BeforeLeavingField(1);
        LeaveField();
        co_await Seconds(0.6f);
        HandBackFailedRun(GameMode::DungeonGold, true);
    } else {
        PlayerDeathEndGame(false);
        co_await Seconds(1.5f);
        HandBackFailedRun(GameMode::DungeonGold, false);
    }
}

// Runs until the waves are beaten, the time is up or the mage dies. Death is checked first, so
// dying in the same frame as the last monster still loses the run.
TaskOf<InGameMgr::FightEnd> InGameMgr::RT_FightGoldWaves() {
    Mage().LockedMove = false;
    StartRTBuff();
    GameUiMgr->SetBossTimeGauge(true);
    AddDunGoldMob();

    const int lastWave = Common().max_wave_dun_gold;
    float leftTime = TimeLimit();
    while (leftTime > 0 && NowDunGoldWave <= lastWave) {
        co_await NextFrame();
        leftTime -= DeltaTime();
        if (Mage().IsDead()) co_return FightEnd::Died;
        // The wave number goes up only when the field is empty. After the last wave it ends one
        // above the maximum, which ends the loop without spawning more.
        if (chr_emList.empty() && ++NowDunGoldWave <= lastWave) {
            AddDunGoldMob();
            GameUiMgr->SetNowStageName();
        }
    }
    // Time decides a tie: if the last monster falls in the frame in which the time runs out, the
    // run counts as timed out.
    co_return leftTime <= 0 ? FightEnd::TimeOut : FightEnd::Won;
}

Task InGameMgr::RT_GoldDungeonCleared() {
    if (Player().Max_DunGold.Number() <= NowDunGoldLV) {
        Player().Max_DunGold.Number(NowDunGoldLV + 1);
        AppData().SavePlayerData_NoLog();
    }
    co_await RT_DungeonCleared(&NowDunGoldLV);
    GameUiMgr->MenuDunCtr->ClearDungeonGame(true);
    co_await Seconds(0.5f);
    GameUiMgr->MenuDunCtr->CheckAutoReplay(GameMode::DungeonGold, true);
}

// Each wave waits further along the vault until one of its monsters is hit.
void InGameMgr::AddDunGoldMob() {
    const TableData_DunGold& row = Tables().TD_DunGold().at(NowDunGoldLV - 1);
    for (int i = 0; i < row.mob_cnt; ++i) {
        // Wave 1 stands at about 29 to 32 and wave 2 at 34 to 37, so neighbouring waves don't
        // overlap.
        const float x = static_cast<float>(24 + 5 * NowDunGoldWave) + RandomFloat(0, 3);
        SpawnMob(row.list_mob, x, row.hp, row.atk).LockedMove = true;
    }
}

void InGameMgr::SetMoveAble_NowGoldDungeonMob() {
    // Frees the whole wave at once. The next wave is added only when the list is empty, so no
    // later one is woken early.
    for (ChrController* enemy : chr_emList) enemy->LockedMove = false;
}

Task InGameMgr::RT_PlayDungeonArtifact() {
    co_await RT_EnterDungeon(GameMode::DungeonArtifact, "", Localize("아티팩트 던전"));
    StartRTBuff();

    bool unbeaten = true;
    while (unbeaten && NowDunArtifactWave < std::ssize(Common().list_artifact_boss)) {
        co_await Seconds(0.5f);
        // The rate so far is passed by value as a fixed base, while the fight keeps rewriting the
        // stored rate. The fight also advances NowDunArtifactWave, which brings this loop to its
        // end.
        unbeaten = co_await RT_FightArtifactBoss(NowDunArtifact_GetRate.Number());
    }
    EndDungeonFight();

    if (unbeaten) {
        co_await RT_DungeonCleared(nullptr);
        GrantArtifact();
        GameUiMgr->MenuDunCtr->ClearDungeonGame(false);
        GameUiMgr->MenuDunCtr->CheckAutoReplay(GameMode::DungeonArtifact, true);
    } else {
        // Losing to a boss still pays out the rate earned up to then, including the part taken off
        // the boss that won.
        PlayerDeathEndGame(false);
        GrantArtifact();
        HandBackFailedRun(GameMode::DungeonArtifact, false);
    }
}

// The HP taken off the boss adds its share of the boss's rate to what the earlier ones earned. True when it is beaten.
TaskOf<bool> InGameMgr::RT_FightArtifactBoss(float earnedRate) {
    const int index = NowDunArtifactWave++;
    const std::string& id = Common().list_artifact_boss[index];
    const auto atkFactor = static_cast<float>(Common().list_artifact_boss_atk.at(index));
    const float fullRate = Common().list_artifact_boss_gacha_Add_max.at(index);
    // May be null. The boss then fights on at its starting attack, without the rage steps.
    const TableData_Mob* mob = Tables().FindMob(id);
    ChrController& boss = SpawnBoss(id, Common().list_artifact_boss_hp.at(index), atkFactor, 1, "RT_IntroArtifact");
    GameUiMgr->SetChrGauge(boss, true);

    auto rage = RageSteps.begin();
    while (!boss.IsDead()) {
        co_await NextFrame();
        if (Mage().IsDead()) co_return false;
        // At most one step is taken in a frame. A blow from 0.8 down to 0.2 of the HP passes three
        // shares, so the factor goes through 1.1 and 1.3 to 1.5 in three frames.
        if (mob && rage != RageSteps.end() && boss.Left_HP_Rate() < rage->belowShare) {
            boss.ChangeMobAtk(Cut(mob->atk * atkFactor * rage->attackFactor));
            ++rage;
        }
        // Assigned from the fixed base rather than added, so running it each frame doesn't count
        // damage twice. With 10 earned, a full rate of 20 and a quarter of the HP left, it gives
        // 10 + (20 - 5) = 25. It also runs in the frame in which the boss dies, which brings in
        // the full rate before the loop ends.
        NowDunArtifact_GetRate.Number(earnedRate + (fullRate - fullRate * boss.Left_HP_Rate()));
    }
    co_return true;
}

void InGameMgr::GrantArtifact() {
    if (!std::exchange(artifactOwed_, false)) return;
    const std::string id = AppData().GetPlayerGachaArtifactNew(NowDunArtifact_GetRate.Number(), "dun_artifact");
    GameUiMgr->MenuUpgradeCtr->PopGetArtifactCtr->ShowGetNew(id);
}

Task InGameMgr::RT_PlayDungeonDevilKing() {
    co_await RT_EnterDungeon(GameMode::DungeonDelvilKing, "SkyTower", Localize("악마왕 던전"));
    // Returns only when the mage is dead; there is no victory and no time limit, so what follows
    // handles a single ending.
    co_await RT_FightDevilKing();

    PlayerDeathEndGame(false);
    // Only a higher total replaces the record and is saved.
    if (NowDunDevilKing_Hit.Number() > Player().Max_Dmg_DevilKing.Number()) {
        Player().Max_Dmg_DevilKing = NowDunDevilKing_Hit;
        AppData().SavePlayerData_NoLog();
    }
    co_await Seconds(3);
    HandBackFailedRun(GameMode::DungeonDelvilKing, false);
}

// It loses no HP. Each threshold that the damage passes drops a prize and makes it stronger, one for each new hit.
Task InGameMgr::RT_FightDevilKing() {
    int bossIdx = DevilKingFirstRow;
    // Throws if the boss table doesn't reach this row.
    const TableData_DunBoss& first = Tables().TD_DunBoss().at(bossIdx);
    ChrController& king = SpawnBoss(std::string(DevilKingId), first.hp, first.atk, 1, "RT_IntroBoss");
    StartRTBuff();
    NowDunDevilKing_Hit.Number(0);

    int64_t threshold = first.hp;
    int64_t lastHitNum = 0;
    while (!Mage().IsDead()) {
        co_await NextFrame();
        const int64_t total = NowDunDevilKing_Hit.Number();
        // Both tests are needed: the first waits for new damage, the second for the threshold.
        // Suppose the threshold is 100 and the next step adds 150. A total of 300 pays once and
        // moves the threshold to 250, and although 300 is past that too, the next prize waits
        // until the total rises again.
        if (total <= lastHitNum || total < threshold) continue;

        lastHitNum = total;
        const DevilKingStep step = DevilKingStepAt(++bossIdx);
        if (RandomInt(0, 100) < 50) {
            GameUiMgr->ShowDropHitItemGold_DevilKing(step.gold, king);
        } else {
            GameUiMgr->ShowDropHitItemStone_DevilKing(step.stone, king);
        }
        king.ChangeMobAtk(step.atk);
        // Saturates because a threshold that wrapped to a negative number would let every later
        // hit pay.
        threshold = SaturatingAdd(threshold, step.hp);
    }
}

void InGameMgr::GiveupDungeon() {
    // Has to come before AbandonFight, which sets the mode back to Stage. Giving up still pays for
    // the damage done.
    if (NowGameMode == GameMode::DungeonArtifact) GrantArtifact();
    // Stops every task, the dungeon run among them, so the give-up task can only be started
    // afterwards.
    AbandonFight();
    StartTask("RT_GiveupDungeon", RT_GiveupDungeon());
}

Task InGameMgr::RT_GiveupDungeon() {
    // Given up for the forced update, the game stops once the stage is back.
    const ScopeGuard given([] { GameSpeed::Get().End(GameSpeed::Cause::UpdateGivesUpDungeon); });
    GameUiMgr->FadeGameTo(1, 0.4f);
    // Waits out the fade of 0.4 seconds, so that the field is cleared and the stage set up while
    // the screen is covered.
    co_await Seconds(0.5f);
    GameUiMgr->ShowLoading(false);
    GameUiMgr->MenuDunCtr->ShowDungeonGame(false, false);
    co_await RT_ClearFieldAtOnce();
    InitGame(false);
    co_await Seconds(0.1f);
    GameUiMgr->SetGameFade(1, 0, 0.3f);
}

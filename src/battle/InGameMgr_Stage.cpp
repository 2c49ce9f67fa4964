// The stage loop: waves, the boss, the step to the next stage, and farming after a boss that wasn't beaten.
#include "battle/ChrController.h"
#include "battle/Ctr_BtnSkill.h"
#include "battle/InGameUiMgr.h"
#include "battle/Tutorials.h"
#include "engine/anim/Animator.h"
#include "playerdata/AppDataMgr.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

// Applies to the attack only; the boss's HP has its own column in the stage table.
constexpr float BossAttackFactor = 1.7f;

void RecordBestStage(int best) {
    Player().Max_Stage.Number(best);
    AppData().SavePlayerData_NoLog();
    if (best == Common().unlock_ability + 1) AppData().SetDefaultAbility(0);
    // The best stage is the one just reached, not the one just beaten. Events go out for each
    // stage up to 10, then for 20, 30 and so on to 150; the line below adds 201, 401, 601 and
    // onwards.
    if (best <= 10 || (best <= 150 && best % 10 == 0)) AppData().SendGameEvent("Stage_Clear", "stage", best);
    if (best > 200 && best % 200 == 1) AppData().SendGameEvent("Stage_Diff_Clear", "stage", best);
}

// At most one, for what the best stage has unlocked.
void OfferUnlockTutorial() {
    const int best = Player().Max_Stage.Number();
    if (best > Common().list_unlock_skill_slot.at(1) && !IsComplete(Tutorial::Skill)) {
        Frame().List_SkillSlot.at(1)->SetSlot(1);
        OfferTutorial(Tutorial::Skill);
        return;
    }
    // Falls through to the next tutorial when this one isn't taken up.
    if (best > Common().unlock_dungeon_gold && OfferTutorial(Tutorial::Dungeon)) return;
    if (best <= Common().unlock_fastforward) return;

    // A player with a recorded view has used the feature before, so the tutorial is marked
    // complete without being shown.
    if (DateTime::ParseOrLongAgo(Player().LastViewAD_FastForward) != DateTime()) {
        AppData().AddTutoComplete(static_cast<int>(Tutorial::FastPlay));
    } else if (!Frame().isPopupShow()) {
        OfferTutorial(Tutorial::FastPlay);
    }
}

}  // namespace

void InGameMgr::InitGame(bool retryBoss) {
    isLoading = true;
    isEndGame = false;
    NowGameMode = GameMode::Stage;
    GameUiMgr->RemoveStageName();
    Ani_Portal->Play("hide");
    StopRTBuff();
    chr_emList.clear();

    PlayerData& player = Player();
    // RT_StageWon stores the next number even after the last stage, so the saved stage can lie
    // beyond the table.
    NowStageNum = std::min(player.Now_Stage.Number(), Tables().LastStage());
    NowStageData = &Tables().StageRow(NowStageNum);
    SetGameBG(Common().list_stage_map.at(NowStageData->grade - 1));
    if (std::exchange(fieldDarkened_, false)) GameUiMgr->FadeGameTo(0, 0.3f);

    // The save only knows whether all waves are done. Those of a stage that was cleared before are.
    if (NowStageNum < player.Max_Stage.Number()) player.Now_Stage_Wave.Number(NowStageData->wave);
    const bool wavesDone = player.Now_Stage_Wave.Number() >= NowStageData->wave;
    // Chooses what StartStageFight does: 0 starts the waves, -1 goes straight to the boss, and the
    // full count means farming. In a stage of 3 waves with 3 saved, a retry gives -1 and a normal
    // start 3; with 0 saved both give 0.
    NowWave = !wavesDone ? 0 : retryBoss ? -1 : player.Now_Stage_Wave.Number();

    GameUiMgr->List_Skill_Cooltime.clear();
    if (!retryBoss) {
        GameUiMgr->InitGameUi();
        GameUiMgr->ShowGameModeToast(Localize("스테이지 {0}", Tables().GetStageName(NowStageNum)));
    }

    RestorePlayer();
    Mage().LockedMove = true;
    Mage().AutoAtk = true;
    Mage().SetAtkSpeed(AppData().GetNowPlayerAtk_Speed());
    StartTask("PlayerIntroAct", PlayerIntroAct());
}

void InGameMgr::StartStageFight() {
    if (NowWave < 0) {
        // StageBossStart refuses to run while isLoading is set, so it has to be cleared first.
        // NowWave then returns from its -1 marker to a real count.
        isLoading = false;
        NowWave = NowStageData->wave;
        return StageBossStart();
    }
    if (NowWave < NowStageData->wave) {
        StartTask("RT_AddMob_SetMonsterAi", RT_AddMob_SetMonsterAi());
    } else {
        BossFailedLoopMobAdd();
    }
    StartRTBuff();
}

void InGameMgr::AddInfinityMob() {
    SpawnMob(NowStageData->list_mob, Obj_Portal->X(), NowStageData->hp, NowStageData->atk);
}

Task InGameMgr::RT_SpawnFromPortal() {
    Obj_PortalSpawn->SetActive(true);
    co_await Seconds(0.2f);
    AddInfinityMob();
}

// Spawns a group when the term is over or the field is empty, whichever comes first. With 5
// monsters to a wave, the first wave brings 1, then 2, then 2; later waves come in groups of 3, 4
// and so on. A wave is over only when none are left to spawn and none are alive.
Task InGameMgr::RT_AddMob_SetMonsterAi() {
    const TableData_Stage& stage = *NowStageData;
    AddInfinityMob();
    int left = stage.mob_cnt - 1;
    float timer = stage.term;

    while (true) {
        co_await NextFrame();
        timer -= DeltaTime();
        if (Mage().IsDead()) co_return PlayerDeathEndGame(false);
        if (isEndGame || (timer > 0 && !chr_emList.empty())) continue;

        if (left > 0) {
            for (int i = 0; i < NowWave + 2 && left > 0; ++i, --left) co_await RT_SpawnFromPortal();
            timer = stage.term;
        } else if (chr_emList.empty()) {
            ++NowWave;
            GameUiMgr->SetNowStageName();
            if (NowWave >= stage.wave) break;
            left = stage.mob_cnt;
        }
    }
    co_await RT_WavesDone();
}

Task InGameMgr::RT_WavesDone() {
    // Saves the full count, so that InitGame goes to farming instead of repeating the waves if the
    // boss isn't beaten.
    Player().Now_Stage_Wave.Number(NowWave);
    AppData().SavePlayerData_NoLog();
    co_await Seconds(0.5f);

    // A new player shouldn't miss, behind the power-save screen, the tutorials that follow a boss.
    const bool mayGoOn =
        !GameUiMgr->Obj_PauseUi->IsActive() || (IsComplete(Tutorial::Boss) && IsComplete(Tutorial::Dungeon));
    if (mayGoOn) co_return StageBossStart();
    GameUiMgr->SetBossFailed();
    BossFailedLoopMobAdd();
}

void InGameMgr::BossFailedLoopMobAdd() {
    StartTask("RT_BossFailedStageAddMob", RT_BossFailedStageAddMob());
}

Task InGameMgr::RT_BossFailedStageAddMob() {
    const TableData_Stage& stage = *NowStageData;
    AddInfinityMob();
    int left = stage.mob_cnt - 1;
    float timer = stage.term;

    while (true) {
        co_await NextFrame();
        timer -= DeltaTime();
        if (Mage().IsDead()) co_return PlayerDeathEndGame(false);
        // Once the boss can be challenged again: the tutorial frames the button for it.
        if (!isLoading && !isEndGame) OfferTutorial(Tutorial::Boss);
        if (isEndGame || (timer > 0 && !chr_emList.empty())) continue;

        if (left > 0) {
            // The limit is drawn again for each monster, so a group has at least one and large
            // groups are rare.
            for (int i = 0; left > 0 && i < RandomInt(1, NowWave + 1); ++i, --left) co_await RT_SpawnFromPortal();
            timer = stage.term;
        } else if (chr_emList.empty()) {
            // Starts over without end; only a death or StageBossStart takes the stage out of
            // farming here.
            left = stage.mob_cnt;
        }
    }
}

void InGameMgr::StageBossStart() {
    // A second call during the boss's intro, or one after the fight has ended, does nothing, as
    // the flag is set at once below.
    if (isLoading || isEndGame) return;
    isLoading = true;
    StopTask("RT_BossFailedStageAddMob");
    // The call can come from inside this very task, by way of RT_WavesDone, so the task being
    // stopped may be the one that is running.
    StopTask("RT_AddMob_SetMonsterAi");
    StartTask("RT_IntroBoss", RT_IntroBoss());
}

Task InGameMgr::RT_IntroBoss() {
    co_await Seconds(0.5f);
    GameUiMgr->SetGaugeType(true);
    co_await Seconds(0.3f);
    co_await RT_NowGameCleanUp();
    co_await Seconds(2);
    PunchCamera(0.3f, 10);
    co_await Seconds(0.2f);

    const TableData_Stage& stage = *NowStageData;
    ChrController& boss =
        SpawnBoss(stage.boss, stage.boss_hp, stage.atk * BossAttackFactor, stage.boss_size, "RT_IntroBoss");
    switch (co_await RT_FightBoss(&boss)) {
        case FightEnd::Won: co_await RT_StageWon(); break;
        case FightEnd::TimeOut: co_await RT_StageTimedOut(&boss); break;
        case FightEnd::Died: PlayerDeathEndGame(true); break;
    }
}

Task InGameMgr::RT_StageWon() {
    // The step forward is noted before the victory's waits, so a fight stopped during them still
    // resumes at the new stage.
    Player().Now_Stage.Number(++NowStageNum);
    Player().Now_Stage_Wave.Number(0);
    // After a fall-back the bosses of the cleared stages come in a row, without their waves.
    const bool catchingUp = NowStageNum < Player().Max_Stage.Number();
    if (NowStageNum > Player().Max_Stage.Number()) RecordBestStage(NowStageNum);

    co_await RT_Victory(true);
    OfferUnlockTutorial();
    LeaveField();
    if (catchingUp) co_return StartTask("ReTryStageBoss", ReTryStageBoss());
    ClearFightDisplay();
    co_await Seconds(1.5f);
    InitGame(false);
}

Task InGameMgr::ReTryStageBoss() {
    ClearFightDisplay();
    co_await Seconds(1.5f);
    // Reaches the boss directly because InitGame marks the waves of any stage below the best one
    // as done.
    InitGame(true);
}

Task InGameMgr::RT_StageTimedOut(ChrController* boss) {
    co_await RT_BossEscapes(boss);
    if (IsComplete(Tutorial::Boss)) OfferHelp();
    co_await Seconds(0.1f);
    // The waves are still saved as done, so this leads to farming in the same stage.
    InitGame(false);
}

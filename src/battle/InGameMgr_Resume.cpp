// Leaving the app and coming back to it.
#include "battle/InGameUiMgr.h"
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "services/VL_AppHelper.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr double RestartAfterHours = 3;

}  // namespace

void InGameMgr::OnPause(bool paused) {
    GameUiMgr->NoTouchTime = 0;
    if (paused) return RecordDeparture();
    departed_ = false;
    // The absence is taken now, so that one of exactly three hours isn't made longer by the check's own wait.
    if (!std::exchange(isLoginCheckPause, false)) StartTask("RT_ResumeCheck", RT_ResumeCheck(UtcNow()));
}

void InGameMgr::RecordDeparture() {
    if (std::exchange(departed_, true)) return;
    Player().LastPause = UtcNow().Text();
    AppData().SavePlayerData_NoLog(Flush::ToDisk);
    AppData().RegistLocalPush();
}

Task InGameMgr::RT_ResumeCheck(DateTime resumed) {
    co_await RealSeconds(0.1f);
    const std::optional<DateTime> paused = DateTime::Parse(Player().LastPause);
    if (!paused) co_return Obj_PanResumeLoad->SetActive(true);

    const double seconds = std::floor(resumed.SecondsSince(*paused));
    if (const double hours = seconds / 3600; hours > RestartAfterHours) {
        LogWarning("pauseTimeSpan.TotalHours : {0}", hours);
        if (Device::Current().IsAndroid()) co_return VL_AppHelper::Instance().AppRestartAOS();
        Engine::Current().LoadScene(AppDefines::constSceneName::Loading);
    } else if (seconds >= Common().offline_reward_able_sec) {
        Obj_PanResumeLoad->SetActive(true);
    }
}

void InGameMgr::StopNowGame() {
    StopAllTasks();
    ResetAllCamEff();
}

void InGameMgr::AbandonFight() {
    StopNowGame();
    isLoading = true;
    isEndGame = false;
    NowGameMode = GameMode::Stage;
    fieldDarkened_ = false;  // Whoever abandons it fades the field back in.
}

void InGameMgr::ResumeAllGameStop() {
    Ctr_DungeonMenu& dungeons = *GameUiMgr->MenuDunCtr;
    // A run that was given up or ended just before keeps its overlay and the veil until a task of the fight takes
    // them away, and the fight's tasks stop here: they go with it.
    if (!InStage() || dungeons.Obj_PanDungeonGame->IsActive()) {
        dungeons.ForceStopDunGameResume();
        GameUiMgr->ShowLoading(false);
    }
    GameUiMgr->OnClickMenuTab(InGameUiMgr::StatusTab);
    GameUiMgr->MenuUpgradeCtr->OnClickTab_Status();
    GameUiMgr->SetPauseResumeRewardHidePopup();
    // The stopped game's own steps (a dungeon's entry or give-up, a boss's first clear, a replay's turn) would have
    // lifted the veil that they put up; they never will now.
    GameUiMgr->ShowLoading(false);
    AbandonFight();
    StartTask("RT_ResumeAllGameRestart", RT_ResumeAllGameRestart());
}

// On real time, as the resume screen is: a game that came back stopped must still be cleared before it restarts.
Task InGameMgr::RT_ResumeAllGameRestart() {
    GameUiMgr->FadeGameTo(1, 0.4f);
    co_await RealSeconds(0.5f);
    GameUiMgr->CheckOfflineReward();
    co_await RT_ClearFieldAtOnce();
}

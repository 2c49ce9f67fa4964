// What the player data asks of the game scene.
#include "battle/InGameUiMgr.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/progression/Ctr_OfflineReward.h"
#include "screens/progression/Ctr_Quest.h"
#include "shell/Ctr_Dialog.h"

TimedBuffs InGameMgr::ActiveBuffs() const {
    return {Bless_ATK, Bless_Cure, Buff_bufint.isOn, Buff_bufint.buffVal_f};
}

void InGameMgr::CountKill() {
    GameUiMgr->MainQuestCtr->AddProgressQuest(1, "kill_mob");
    GameUiMgr->MissionCtr->AddCntMissionDay("kill_mob");
}

void InGameMgr::ShowGameAlert(const std::string& message, std::function<void()> onClose) {
    GameUiMgr->DialogCtr->ShowAlert(message, std::move(onClose));
}

void InGameMgr::CloseOfflineReward() {
    Object& popup = *GameUiMgr->Pan_PopOfflineReward;
    // A popup that isn't open is left alone; an open one is closed through its own button's
    // handler.
    if (popup.IsActive()) popup.Get<Ctr_OfflineReward>().BtnClick_Close();
}

// Tells whether there was an artifact run to give up. The mode is already back to Stage when
// GiveupDungeon returns, so a second call gives false and does nothing.
bool InGameMgr::GiveUpArtifactDungeon() {
    if (NowGameMode != GameMode::DungeonArtifact) return false;
    GiveupDungeon();
    return true;
}

// The stage panel: its label, the wave gauge, the boss's timer and button, and the results.
#include "battle/InGameUiMgr.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/AudioMgr.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

using GameMode = InGameMgr::GameMode;

namespace {

std::string StageName() {
    return Tables().GetStageName(Battle().NowStageNum);
}

std::string WaveText(int wave) {
    return FillText("{0} - {1}", StageName(), wave);
}

std::string GoldDungeonText() {
    return Localize("Lv.{0} 골드던전 {1}/{2}", Battle().NowDunGoldLV, Battle().NowDunGoldWave,
                    Common().max_wave_dun_gold);
}

std::string ClearText() {
    const InGameMgr& battle = Battle();
    switch (battle.NowGameMode) {
        case GameMode::DungeonBoss: return Localize("보스던전 Lv.{0} 클리어", battle.NowDunBossLV);
        case GameMode::DungeonGold: return Localize("골드던전 Lv.{0} 클리어", battle.NowDunGoldLV);
        case GameMode::DungeonArtifact: return Localize("아티팩트 던전 클리어");
        // The battle has stepped on to the next stage already.
        default: return Localize("스테이지 {0} 클리어", Tables().GetStageName(battle.NowStageNum - 1));
    }
}

// These two go on until the mage falls, which is no defeat there.
bool InOpenEndedDungeon() {
    return Battle().NowGameMode == GameMode::DungeonArtifact || Battle().NowGameMode == GameMode::DungeonDelvilKing;
}

// Both are converted before the division: 3 of 10 gives 0.3, where whole numbers would give 0.
float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

// The order matters: SetGaugeType shows the wave gauge and hides the boss button, and
// SetBossFailed turns that round when the stage's waves are already done and only the boss is
// left.
void InGameUiMgr::InitGameUi() {
    SetNowStageName();
    SetGaugeType(false);
    if (Battle().NowWave >= Battle().NowStageData->wave) SetBossFailed();
    RefreshSkillSlot();
    RestartAutoSkill();
}

// NowWave counts from 0 and NowDunGoldWave from 1. With NowWave at 3 of 10 the label says 4 and
// the gauge fills to 0.3, while the first gold wave starts at 0. Other modes keep their label and
// get an empty gauge.
void InGameUiMgr::SetNowStageName() {
    const InGameMgr& battle = Battle();
    float progress = 0;
    if (battle.InStage()) {
        lbl_NowStage->SetText(WaveText(battle.NowWave + 1));
        progress = Share(battle.NowWave, battle.NowStageData->wave);
    } else if (battle.NowGameMode == GameMode::DungeonGold) {
        lbl_NowStage->SetText(GoldDungeonText());
        progress = Share(battle.NowDunGoldWave - 1, Common().max_wave_dun_gold);
    }
    // A fill that is still running would pull the gauge towards its old value.
    tween::Kill(*img_GaugeStage);
    tween::Fill(*img_GaugeStage, progress, 0.2f);
}

void InGameUiMgr::RemoveStageName() {
    lbl_NowStage->SetText("");
}

// Switches between the wave gauge and the boss gauge. The start button goes in both cases, and
// only SetBossFailed brings it back.
void InGameUiMgr::SetGaugeType(bool isBoss) {
    Obj_PanGaugeStage->SetActive(!isBoss && !InOpenEndedDungeon());
    Obj_PanGaugeBoss->SetActive(isBoss);
    Obj_BtnBossStart->SetActive(false);
    if (!isBoss) return;

    // The old countdown must end before the bar is set to full, or it would go on draining it.
    tween::Kill(*img_BossTime);
    img_BossTime->fill = 1;
    if (Battle().InStage()) {
        Pan_BossAlert->SetActive(true);
        lbl_NowStage->SetText(Localize("{0} - BOSS", StageName()));
    } else {
        lbl_NowStage->SetText(Battle().NowGameMode == GameMode::DungeonGold ? GoldDungeonText() : "");
    }
}

void InGameUiMgr::SetBossFailed() {
    Obj_BtnBossStart->SetActive(true);
    Obj_PanGaugeStage->SetActive(false);
    Obj_PanGaugeBoss->SetActive(false);
    // The label names the last wave itself: in a stage of 10 waves it says 10, where
    // SetNowStageName would say 11 once NowWave has reached 10.
    if (Battle().InStage()) lbl_NowStage->SetText(WaveText(Battle().NowStageData->wave));
}

// Only hides the panel or restarts its countdown; showing it is left to SetGaugeType. The bar
// drains evenly, so at 15 seconds of a limit of 30 it is half full. Without a limit it stays full.
void InGameUiMgr::SetBossTimeGauge(bool show) {
    tween::Kill(*img_BossTime);
    if (!show) return Obj_PanGaugeBoss->SetActive(false);
    img_BossTime->fill = 1;
    if (const float limit = Battle().TimeLimit(); limit > 0) tween::Fill(*img_BossTime, 0, limit).With(Ease::Linear);
}

// A win is checked first, whatever the mode. The end of an open-ended dungeon borrows the clear
// panel with its own words and no sound, and isTimeOut counts only for a real defeat.
void InGameUiMgr::ShowGameResult(bool isWin, bool isTimeOut) {
    if (isWin) {
        PlaySFX(snd_clear);
        lbl_stageClear->SetText(ClearText());
        Pan_ClearStage->SetActive(true);
    } else if (InOpenEndedDungeon()) {
        const bool artifact = Battle().NowGameMode == GameMode::DungeonArtifact;
        lbl_stageClear->SetText(Localize(artifact ? "아티팩트 던전 도전 종료" : "악마왕 던전 도전 종료"));
        Pan_ClearStage->SetActive(true);
    } else {
        PlaySFX(isTimeOut ? snd_timeout : snd_die);
        (isTimeOut ? Pan_TimeOver : Pan_DiePlayer)->SetActive(true);
    }
}

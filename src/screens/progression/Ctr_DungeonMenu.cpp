/*
 * Lets the player choose a gold or boss level, pay for a run in one of four dungeons and follow it
 * on an overlay. An entry spends a key, or counts a watched ad for gold and boss, then starts the
 * battle, and ShowDungeonGame opens the overlay with the tally task. That task loops without end,
 * so the end of a run has to stop it. While the replay tab is on, the overlay stays open between
 * runs, and CheckAutoReplay either starts the next one or closes it. Panels, entries and replays
 * share the selected levels.
 */
#include "screens/progression/Ctr_DungeonMenu.h"

#include <algorithm>
#include <cmath>

#include "battle/InGameUiMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/DailyStamp.h"
#include "screens/progression/Ctr_Quest.h"
#include "screens/shop/Ctr_GetArtifact.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/Ctr_Dialog.h"
#include "shell/GameSpeed.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

using GameMode = InGameMgr::GameMode;

// The tally leaves out what the run's first seconds bring, the tidy-up of the fight before among it.
constexpr float TallyDelay = 4;

std::string Short(int64_t amount) {
    return TableDataMgr::Get3NumDisplayString(amount);
}

int GoldLevels() {
    return static_cast<int>(Tables().TD_DunGold().size());
}

int BossLevels() {
    return static_cast<int>(Tables().TD_DunBoss().size());
}

// The unlock stage itself has to be passed: with an unlock stage of 30, Max_Stage 30 is still
// locked and 31 is open.
bool IsLocked(int unlockStage) {
    return unlockStage >= Player().Max_Stage.Number();
}

// A replay of a level cleared before goes faster, until the overlay closes.
void GoFasterForAReplay(int shownLevel, int best) {
    // `best` is the next level to clear, so a level equal to it is a first attempt and keeps the
    // normal speed.
    if (shownLevel < best) GameSpeed::Get().Begin(GameSpeed::Cause::DungeonReplay);
}

// The faces of a start button: replay or enter, key or ad.
struct StartFaces {
    Object *enter, *replay, *lock, *key, *ad;
};

// With a best of 5, level 3 shows replay, level 5 shows enter, and level 6 shows enter together
// with the lock.
void ShowStartFaces(const StartFaces& faces, int shown, int best) {
    const bool replay = shown < best;
    faces.replay->SetActive(replay);
    faces.enter->SetActive(!replay);
    faces.lock->SetActive(shown > best);
    // A locked level keeps the key face even at 0 keys, so no ad is offered for it. An open level
    // turns to the ad face once the keys run out.
    const bool key = shown > best || Player().Key.Number() > 0;
    faces.key->SetActive(key);
    faces.ad->SetActive(!key);
}

void PopLevelBlock(Object& block) {
    // A pop still running is ended first, so that quick taps on an arrow do not leave two tweens
    // working on the same scale.
    tween::Kill(block);
    block.scale = Vec2(1.02f);
    tween::Scale(block, 1, 0.2f).After(0.1f);
}

}  // namespace

// Showing

void Ctr_DungeonMenu::OnFirstShown() {
    // Held to the last table row, because the panels look up the row at level - 1. With 50 rows
    // and a Max_DunGold of 51, level 50 is shown and counts as a replay.
    NowSelectGold = std::min(Player().Max_DunGold.Number(), GoldLevels());
    NowSelectBoss = std::min(Player().Max_DunBoss.Number(), BossLevels());
    const CommonData& common = Common();
    // Only the lock texts are set here, once. Whether a lock shows is decided again at each
    // refresh, as Max_Stage grows.
    lbl_unlockBoss->SetText(Localize(common.unlock_text, common.unlock_dungeon_boss));
    lbl_unlockArtifact->SetText(Localize(common.unlock_text, common.list_unlock_artifact_slot.at(0)));
    lbl_unlockDevilKing->SetText(Localize(common.unlock_text, Tables().GetStageName(common.unlock_dungeon_devil_king)));
    RefreshUI();
}

void Ctr_DungeonMenu::RefreshUI() {
    if (!isStart) return;
    // Has to come before the panels, which print the free entries left from these counters.
    ResetAdCountsOnNewDay();
    RefreshGoldPanel();
    RefreshBossPanel();
    RefreshLockedEntries();
}

// Nothing is saved here: the next entry saves the new day with it.
void Ctr_DungeonMenu::ResetAdCountsOnNewDay() {
    // RT_EnterForAd writes the stamp as a UTC date, so the day is compared in UTC too. Gold and
    // boss each have their own stamp and counter.
    if (IsNewUtcDay(Player().LastViewAD_DunGold)) Player().Cnt_DunGoldAD.Number(0);
    if (IsNewUtcDay(Player().LastViewAD_DunBoss)) Player().Cnt_DunBossAD.Number(0);
}

void Ctr_DungeonMenu::RefreshGoldPanel() {
    const TableData_DunGold& row = Tables().TD_DunGold().at(NowSelectGold - 1);
    const int adMax = Common().dungeon_ad_day_max;
    lbl_titleGold->SetText(Localize("골드 던전 Lv.{0}", NowSelectGold));
    // The row's gold times its mob count times the wave cap: 100, 20 and 10 give 20,000 before
    // shortening. Both products saturate, so a large row stops at the limit instead of wrapping
    // round to a wrong figure.
    const int64_t most = SaturatingMultiply(SaturatingMultiply(row.gold, row.mob_cnt), Common().max_wave_dun_gold);
    lbl_maxGold->SetText("MAX\n" + Short(most));
    // Shows the entries left, not those used: with a cap of 3 and 1 used it reads 2/3.
    lbl_adPlayGold->SetText(FillText("{0}/{1}", adMax - Player().Cnt_DunGoldAD.Number(), adMax));
    ShowStartFaces({Obj_BtnTxtGold, Obj_BtnTxtReGold, Obj_LockBtnGold, Obj_BtnKeyGold, Obj_BtnAdGold}, NowSelectGold,
                   Player().Max_DunGold.Number());
    RefreshKeys();
}

void Ctr_DungeonMenu::RefreshBossPanel() {
    const TableData_DunBoss& row = Tables().TD_DunBoss().at(NowSelectBoss - 1);
    const int adMax = Common().dungeon_ad_day_max;
    const int best = Player().Max_DunBoss.Number();
    lbl_titleBoss->SetText(Localize("보스 던전 Lv.{0}", NowSelectBoss));
    lbl_firstBoss->SetText(FillText("x{0}", row.jewel));
    lbl_maxStone->SetText(FillText("MAX {0}", row.stone));
    lbl_adPlayBoss->SetText(FillText("{0}/{1}", adMax - Player().Cnt_DunBossAD.Number(), adMax));
    ShowStartFaces({Obj_btnTxtBoss, Obj_btnTxtReBoss, Obj_LockBtnBoss, Obj_BtnKeyBoss, Obj_BtnAdBoss}, NowSelectBoss,
                   best);
    // A level below the next one to clear has had its first clear, so its first-clear reward is
    // marked as taken.
    Obj_CompleteFirstBoss->SetActive(NowSelectBoss < best);
    Obj_BossInfoFade->SetActive(true);
    // The delay lets the fade come up before the pictures change. The callback reads NowSelectBoss
    // when it runs, so after quick steps it draws the level selected by then.
    CallLater("ResetDunBossInfo", 0.03f, [this] { ShowBossPictures(); });
    Obj_LockBoss->SetActive(IsLocked(Common().unlock_dungeon_boss));
    RefreshKeys();
}

// Under the fade, so that the change does not show.
void Ctr_DungeonMenu::ShowBossPictures() {
    const TableData_DunBoss& row = Tables().TD_DunBoss().at(NowSelectBoss - 1);
    // Pictures are matched by object name alone. A table name without a child of that name hides
    // them all, so the scene and the table have to be renamed together.
    for (Object* map : TR_BossMapRoot->Children()) map->SetActive(map->name == row.map);
    for (Object* boss : TR_BossImageRoot->Children()) boss->SetActive(boss->name == row.boss);
}

void Ctr_DungeonMenu::RefreshLockedEntries() {
    Obj_LockBtnArtifact->SetActive(IsLocked(Common().list_unlock_artifact_slot.at(0)));
    Obj_LockBtnDevilKing->SetActive(IsLocked(Common().unlock_dungeon_devil_king));
}

void Ctr_DungeonMenu::RefreshKeys() {
    lbl_TotalKey->SetText(Short(Player().Key.Number()));
}

// Levels

void Ctr_DungeonMenu::StepLevel(int& level, int rows, bool left) {
    // Stops at both ends without wrapping: with 50 rows, a step right from 50 stays at 50. The
    // upper bound is kept at 1 or more because std::clamp must not get a high bound below its low
    // one, as an empty table would give.
    level = std::clamp(level + (left ? -1 : 1), 1, std::max(rows, 1));
}

void Ctr_DungeonMenu::BtnClick_DunGoldArrow(bool left) {
    const int before = NowSelectGold;
    StepLevel(NowSelectGold, GoldLevels(), left);
    if (NowSelectGold == before) return;
    RefreshGoldPanel();
    PopLevelBlock(*TR_InfoGold);
}

void Ctr_DungeonMenu::BtnClick_DunBossArrow(bool left) {
    const int before = NowSelectBoss;
    StepLevel(NowSelectBoss, BossLevels(), left);
    // Without this return, an arrow tapped at the last level would bring up the fade and the pop
    // over an unchanged panel.
    if (NowSelectBoss == before) return;
    RefreshBossPanel();
    PopLevelBlock(*TR_InfoBoss);
}

// Entries

void Ctr_DungeonMenu::BtnClick_StartDunGold() {
    EnterForKeyOrAd(true);
}

void Ctr_DungeonMenu::BtnClick_StartDunBoss() {
    EnterForKeyOrAd(false);
}

// Keys go before ads: the ad face shows only while no key is left.
void Ctr_DungeonMenu::EnterForKeyOrAd(bool gold) {
    // The faces drawn by the last refresh decide the way in: the lock refuses, the ad face leads
    // to an ad, and otherwise a key is spent.
    if ((gold ? Obj_LockBtnGold : Obj_LockBtnBoss)->IsActive()) return;
    if ((gold ? Obj_BtnAdGold : Obj_BtnAdBoss)->IsActive()) {
        // The counter holds entries already used, so with a cap of 3 the ad is still offered at 2
        // and refused at 3.
        const int used = (gold ? Player().Cnt_DunGoldAD : Player().Cnt_DunBossAD).Number();
        if (used >= Common().dungeon_ad_day_max) return Frame().ShowToast(Localize("오늘의 던전 무료입장 마감!"));
        return StartAsync(RT_EnterForAd(gold));
    }
    // RefreshKeys redraws only the number, not the faces, so the key face can outlast the last
    // key. The count itself is therefore checked before spending.
    if (Player().Key.Number() <= 0) return;
    if (gold) {
        // Paid before the start, because ShowDungeonGame reads the keys that remain to decide
        // whether replay may stay on.
        AppData().ChangePlayerUseKey(1, FillText("dun_gold_{0}", NowSelectGold));
        StartDunGold();
    } else {
        AppData().ChangePlayerUseKey(1, FillText("dun_boss_{0}", NowSelectBoss));
        StartDunBoss();
    }
}

// The count and the stamp are saved by the run's start, which counts the daily mission.
Task Ctr_DungeonMenu::RT_EnterForAd(bool gold) {
    const bool watched = co_await Frame().ShowRewardAd(gold ? "ad_dun_gold" : "ad_dun_boss");
    // An ad that was not watched costs no free entry: the counter, the stamp and the run all wait
    // for a true result.
    if (!watched) co_return;
    (gold ? Player().Cnt_DunGoldAD : Player().Cnt_DunBossAD).Add(1);
    (gold ? Player().LastViewAD_DunGold : Player().LastViewAD_DunBoss) = UtcNow().DateText();
    gold ? StartDunGold() : StartDunBoss();
}

void Ctr_DungeonMenu::StartDunGold() {
    Frame().ShowLoading(false);
    Battle().StartDungeon_Gold(NowSelectGold);
    ShowDungeonGame(true, true);
}

void Ctr_DungeonMenu::StartDunBoss() {
    Frame().ShowLoading(false);
    Battle().StartDungeon_Boss(NowSelectBoss);
    ShowDungeonGame(true, false);
}

bool Ctr_DungeonMenu::ArtifactsAtCap() const {
    return std::ssize(Player().List_Artifact) >= Common().artifact_have_max;
}

void Ctr_DungeonMenu::AlertArtifactCap() {
    Frame().DialogCtr->ShowAlert(Localize("아티팩트를 최대 수량 보유중 입니다.\n분해 정리한 뒤 도전해주세요."));
}

void Ctr_DungeonMenu::BtnClick_StartDunArtifact() {
    if (Obj_LockBtnArtifact->IsActive()) return;
    // Comes before the key is spent, so that a full artifact list costs nothing. Reaching the cap
    // is enough: at a cap of 100, 99 artifacts may enter and 100 may not.
    if (ArtifactsAtCap()) return AlertArtifactCap();
    if (Player().Key.Number() <= 0) return Frame().ShowToast(Localize("던전 입장 열쇠 부족!"));
    AppData().ChangePlayerUseKey(1, "dun_artifact");
    // The battle starts before the overlay opens, since ShowDungeonGame and RT_DunGameCheck read
    // NowGameMode to pick the artifact texts.
    Battle().StartDungeon_Artifact();
    ShowDungeonGame(true, false);
    Frame().MainQuestCtr->AddProgressQuest(1, "dun_artifact_start");
}

// Serves both the button and the automatic replay, so a replay spends its key and adds quest
// progress just as a tap does.
void Ctr_DungeonMenu::BtnClick_StartDunDevilKing() {
    if (Obj_LockBtnDevilKing->IsActive()) return;
    if (Player().Key.Number() <= 0) return Frame().ShowToast(Localize("던전 입장 열쇠 부족!"));
    AppData().ChangePlayerUseKey(1, "dun_devilking");
    Battle().StartDungeon_DevilKing();
    ShowDungeonGame(true, false);
    Frame().MainQuestCtr->AddProgressQuest(1, "dun_devilking_start");
}

// Other buttons

void Ctr_DungeonMenu::BtnClick_RankDevilKing() {
    if (Obj_LockBtnDevilKing->IsActive()) return;
    Ctr_Dialog& dialog = *Frame().DialogCtr;
    if (!Device::Current().online) return dialog.ShowAlert(Localize("인터넷 연결 후 시도해 주세요."));
    // The ranking opens only for an unlocked dungeon, an online device and a login preference
    // other than 0. With 0, the dialog offers the settings instead and opens them on a yes.
    if (Preferences().GetInt(AppDefines::constPrefKeys::Login) != 0) return Obj_PanPopRankDevilKing->SetActive(true);
    dialog.ShowConfirm(Localize("랭킹은 계정연동이 필요합니다.\n로그인하러 설정으로 이동할까요?"), [](bool yes) {
        if (yes) Frame().Obj_PopSetting->SetActive(true);
    });
}

void Ctr_DungeonMenu::BtnClick_Keys() {
    Frame().DialogCtr->ShowAlert(
        Localize("던전 열쇠는 매일(UTC) 3개 미만 보유 시 3개까지 자동 충전되며, 미션 보상으로 추가획득이 가능합니다."));
}

void Ctr_DungeonMenu::TabClick_AutoReplay() {
    if (Obj_LockBtnAutoReplay->IsActive()) return;
    // Keys are needed only to switch replay on. At 0 keys a tab that is on can still be switched
    // off.
    if (Player().Key.Number() <= 0 && !Tab_AutoReplay->isOn()) {
        return Frame().ShowToast(Localize("던전 입장 열쇠 부족!"));
    }
    Tab_AutoReplay->SetOn(!Tab_AutoReplay->isOn());
}

// The best damage is kept here, since a give-up never reaches the run's own ending.
void Ctr_DungeonMenu::BtnClick_StopDungeon() {
    Frame().ShowLoading(true);
    InGameMgr& battle = Battle();
    // Stored and saved only when the record is beaten: against a best of 500, a hit total of 620
    // is kept and 480 changes nothing.
    if (battle.NowGameMode == GameMode::DungeonDelvilKing &&
        battle.NowDunDevilKing_Hit.Number() > Player().Max_Dmg_DevilKing.Number()) {
        Player().Max_Dmg_DevilKing = battle.NowDunDevilKing_Hit;
        AppData().SavePlayerData_NoLog();
    }
    // Has to come before the give-up. The end of the run is reported through
    // ShowDungeonGame(false, ...), which leaves the overlay open while the tab is on, and after a
    // give-up no CheckAutoReplay follows to close it.
    Tab_AutoReplay->SetOn(false);
    battle.GiveupDungeon();
}

// The overlay

void Ctr_DungeonMenu::ShowDungeonGame(bool view, bool goldDun) {
    if (!view) {
        // Otherwise the tally would go on rewriting the info text every 0.1 seconds after the run
        // has ended.
        StopTask("RT_DunGameCheck");
        RefreshUI();
        // The overlay and any replay speed-up stay as they are here; CheckAutoReplay then starts
        // the next run or closes both.
        if (Tab_AutoReplay->isOn()) return Frame().ShowLoading(true);
        return CloseDungeonGame();
    }
    // The entry is already paid, so a run bought with the last key finds 0 here. Replay goes off,
    // and the overlay closes when this run ends.
    if (Player().Key.Number() <= 0) Tab_AutoReplay->SetOn(false);
    RefreshKeys();  // The key count stays in sight above the overlay.
    Obj_PanDungeonGame->SetActive(true);
    // The boss run takes its mode a moment later: until then the mode is the one before.
    const GameMode mode = Battle().NowGameMode;
    Obj_DunGamePanArtifactExplain->SetActive(mode == GameMode::DungeonArtifact);
    // The boss dungeon is found by ruling out the other three, gold by its flag, because its own
    // mode may not be set yet.
    Obj_DunGamePanStoneExplain->SetActive(mode != GameMode::DungeonArtifact && mode != GameMode::DungeonDelvilKing &&
                                          !goldDun);
    Frame().ShowLoading(true);
    StartTask("RT_DunGameCheck", RT_DunGameCheck(goldDun));
}

void Ctr_DungeonMenu::CloseDungeonGame() {
    Tab_AutoReplay->SetOn(false);
    Obj_PanDungeonGame->SetActive(false);
    GameSpeed::Get().End(GameSpeed::Cause::DungeonReplay);
}

Task Ctr_DungeonMenu::RT_DunGameCheck(bool goldDun) {
    // Taken once, for the titles. ShowTally asks the battle again on each turn, by which time a
    // boss run has its own mode.
    const GameMode mode = Battle().NowGameMode;
    if (goldDun) {
        lbl_DunGameTitle->SetText(Localize("Lv.{0} 골드 던전 입장", NowSelectGold));
        lbl_DunGameInfo->SetText(Localize("총 획득 골드 : 0"));
        GoFasterForAReplay(NowSelectGold, Player().Max_DunGold.Number());
    } else if (mode == GameMode::DungeonArtifact) {
        lbl_DunGameTitle->SetText(Localize("아티팩트 던전 입장"));
        lbl_DunGameInfo->SetText(Localize("상급 아티팩트 획득 확률 증가 : 0%"));
    } else if (mode == GameMode::DungeonDelvilKing) {
        lbl_DunGameTitle->SetText(Localize("악마왕 던전 입장"));
        lbl_DunGameInfo->SetText(Localize("총 데미지 : 0\n\n총 획득 골드 : 0\n총 획득 마석 : 0"));
    } else {
        lbl_DunGameTitle->SetText(Localize("Lv.{0} 보스 던전 입장", NowSelectBoss));
        lbl_DunGameInfo->SetText(Localize("총 획득 마석 : 0"));
        GoFasterForAReplay(NowSelectBoss, Player().Max_DunBoss.Number());
    }
    co_await Seconds(TallyDelay);

    if (mode == GameMode::DungeonArtifact) Frame().MenuUpgradeCtr->PopGetArtifactCtr->SetActive(false);
    // The tally is the difference from this amount: with 1,000 gold here and 1,250 later it shows
    // 250.
    const int64_t startGold = Player().Gold.Number();
    NowDunGetStone = 0;
    // The loop has no exit of its own. StopTask ends it by the name under which ShowDungeonGame
    // started it.
    while (true) {
        co_await Seconds(0.1f);
        ShowTally(goldDun, startGold);
    }
}

void Ctr_DungeonMenu::ShowTally(bool goldDun, int64_t startGold) {
    const InGameMgr& battle = Battle();
    const int64_t goldWon = Player().Gold.Number() - startGold;
    if (goldDun) {
        // At 0 the opening text set by RT_DunGameCheck still holds, so it is left in place.
        if (goldWon != 0) lbl_DunGameInfo->SetText(Localize("총 획득 골드 : {0}", Short(goldWon)));
    } else if (battle.NowGameMode == GameMode::DungeonArtifact) {
        // Cuts to three decimals without rounding up: 12.3456 becomes 12345 after the floor and
        // shows as 12.345.
        const float rate = std::floor(battle.NowDunArtifact_GetRate.Number() * 1000) / 1000;
        lbl_DunGameInfo->SetText(Localize("상급 아티팩트 획득 확률 증가 : {0}%", rate));
    } else if (battle.NowGameMode == GameMode::DungeonDelvilKing) {
        lbl_DunGameInfo->SetText(Localize("총 데미지 : {0}", Short(battle.NowDunDevilKing_Hit.Number())) + "\n\n" +
                                 Localize("총 획득 골드 : {0}", Short(goldWon)) + "\n" +
                                 Localize("총 획득 마석 : {0}", Short(NowDunGetStone)));
    } else if (NowDunGetStone > 0) {
        lbl_DunGameInfo->SetText(Localize("총 획득 마석 : {0}", Short(NowDunGetStone)));
    }
}

// Ends of a run

void Ctr_DungeonMenu::ClearDungeonGame(bool goldDun) {
    Frame().ShowLoading(false);
    if (goldDun) {
        // The selection moves before ShowDungeonGame redraws the panels and before
        // CheckAutoReplay, which enters whatever level is selected. With replay on, a clear
        // therefore leads into the next level.
        NowSelectGold = std::min(Player().Max_DunGold.Number(), GoldLevels());
    } else {
        NowSelectBoss = std::min(Player().Max_DunBoss.Number(), BossLevels());
    }
    ShowDungeonGame(false, goldDun);
}

void Ctr_DungeonMenu::ShowFirstClearBossDungeon() {
    Frame().ShowLoading(true);
    // Uncovers the boss panel, where the mark and the gems appear. With replay on the overlay
    // stays for the next run.
    if (!Tab_AutoReplay->isOn()) Obj_PanDungeonGame->SetActive(false);
    StartTask("RT_FirstClearBossDun", RT_FirstClearBossDun());
}

// The gems were paid by the battle; this shows them coming.
Task Ctr_DungeonMenu::RT_FirstClearBossDun() {
    Obj_CompleteFirstBoss->SetActive(true);
    co_await Seconds(0.3f);
    // From the picture that the mark lies on: the mark itself has not been laid out yet.
    Frame().ShowGetRewardGemAct(Vec2(Obj_CompleteFirstBoss->Parent()->Position()));
    co_await Seconds(0.2f);
    // Left until last, because it moves the selection on and redraws the panel on which the mark
    // has just appeared.
    ClearDungeonGame(false);
}

void Ctr_DungeonMenu::CheckAutoReplay(GameMode lastMode, bool stageGamePlay) {
    Frame().ShowLoading(false);
    if (Tab_AutoReplay->isOn() && Player().Key.Number() > 0) {
        switch (lastMode) {
            case GameMode::DungeonDelvilKing: return BtnClick_StartDunDevilKing();
            case GameMode::DungeonGold:
                // Does not go through EnterForKeyOrAd, whose faces could lead to an ad: a replay
                // is paid with a key only.
                AppData().ChangePlayerUseKey(1, FillText("dun_gold_{0}", NowSelectGold));
                return StartDunGold();
            case GameMode::DungeonArtifact:
                if (!ArtifactsAtCap()) return BtnClick_StartDunArtifact();
                // A full artifact list ends the replay with no key spent, and the break leads to
                // the closing below.
                AlertArtifactCap();
                break;
            default: AppData().ChangePlayerUseKey(1, FillText("dun_boss_{0}", NowSelectBoss)); return StartDunBoss();
        }
    }
    // Reached only when no replay was started, since each started one has returned above. The
    // stage is thus never restarted under a new dungeon run.
    if (stageGamePlay) Battle().InitGame(false);
    CloseDungeonGame();
}

void Ctr_DungeonMenu::ForceStopDunGameResume() {
    // Stopped directly, since ShowDungeonGame(false, ...) would leave the overlay open while
    // replay is on.
    StopTask("RT_DunGameCheck");
    RefreshUI();
    CloseDungeonGame();
}

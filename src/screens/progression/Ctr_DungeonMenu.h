// The dungeon menu, the fourth menu: it picks the levels of the gold and boss dungeons, lets the player into the four
// dungeons for a key (gold and boss also for a daily free entry paid by an ad), switches automatic replay, and owns
// the overlay that lies over the menus while a dungeon runs, with its title, a running tally and the stop button.
//
// The battle runs the dungeons and reports every end of a run back here, in this order: ShowDungeonGame(false, ...)
// or ClearDungeonGame or ShowFirstClearBossDungeon, then CheckAutoReplay, except after a give-up. A replay starts the
// next run from inside the battle's task that is ending, so nothing may follow CheckAutoReplay in that task.
#pragma once

#include <cstdint>

#include "battle/InGameMgr.h"
#include "shell/widgets/Showable.h"

class Label;
class TabButton;

class Ctr_DungeonMenu : public Showable {
public:
    // Starts a new UTC day for the free entries, then redraws the four panels; nothing before the first showing.
    void RefreshUI();
    // Opens the overlay and starts its tally, or closes it, unless a replay is about to follow.
    void ShowDungeonGame(bool view, bool goldDun);
    // Moves the gold (true) or boss selection on to the next level to clear, and closes the overlay.
    void ClearDungeonGame(bool goldDun);
    void ShowFirstClearBossDungeon();
    // Enters the same dungeon again, or hands back to the stage; `stageGamePlay` says that the stage needs a restart.
    void CheckAutoReplay(InGameMgr::GameMode lastMode, bool stageGamePlay);
    // After a long pause the battle starts over: the overlay closes and replay stops.
    void ForceStopDunGameResume();

    void BtnClick_DunGoldArrow(bool left);
    void BtnClick_DunBossArrow(bool left);
    void BtnClick_StartDunGold();
    void BtnClick_StartDunBoss();
    void BtnClick_StartDunArtifact();
    void BtnClick_StartDunDevilKing();
    void BtnClick_RankDevilKing();
    void BtnClick_Keys();
    void TabClick_AutoReplay();
    void BtnClick_StopDungeon();

    int NowSelectGold = 1, NowSelectBoss = 1;  // Levels shown, from 1.
    // Magic stones won in the running boss or devil-king dungeon; the battle's stone drops add to it.
    int64_t NowDunGetStone = 0;

    // The gold panel
    Label *lbl_titleGold = nullptr, *lbl_maxGold = nullptr, *lbl_adPlayGold = nullptr;
    Object *Obj_BtnTxtGold = nullptr, *Obj_BtnTxtReGold = nullptr;  // the start button's enter and replay faces
    Object* Obj_LockBtnGold = nullptr;                              // over the start button of a level not yet open
    Object *Obj_BtnKeyGold = nullptr, *Obj_BtnAdGold = nullptr;     // one of them shows
    Object* TR_InfoGold = nullptr;                                  // pops when the level changes

    // The boss panel
    Label *lbl_titleBoss = nullptr, *lbl_firstBoss = nullptr, *lbl_maxStone = nullptr, *lbl_adPlayBoss = nullptr;
    Object *Obj_btnTxtBoss = nullptr, *Obj_btnTxtReBoss = nullptr;
    Object* Obj_LockBtnBoss = nullptr;
    Object* Obj_CompleteFirstBoss = nullptr;
    Object *Obj_BtnKeyBoss = nullptr, *Obj_BtnAdBoss = nullptr;
    Object* TR_InfoBoss = nullptr;
    Object* Obj_BossInfoFade = nullptr;  // fades itself out
    // One child for each background of the boss dungeon, and one for each boss, named after them.
    Object *TR_BossMapRoot = nullptr, *TR_BossImageRoot = nullptr;

    // Locks, each with its text
    Object* Obj_LockBoss = nullptr;
    Label* lbl_unlockBoss = nullptr;
    Object* Obj_LockBtnArtifact = nullptr;
    Label* lbl_unlockArtifact = nullptr;
    Object* Obj_LockBtnDevilKing = nullptr;
    Label* lbl_unlockDevilKing = nullptr;

    Object* Obj_PanPopRankDevilKing = nullptr;  // the devil king's ranking
    Label* lbl_TotalKey = nullptr;
    TabButton* Tab_AutoReplay = nullptr;      // lasts as long as the scene; never saved
    Object* Obj_LockBtnAutoReplay = nullptr;  // read only

    // The overlay
    Object* Obj_PanDungeonGame = nullptr;
    Label *lbl_DunGameTitle = nullptr, *lbl_DunGameInfo = nullptr;
    Object *Obj_DunGamePanStoneExplain = nullptr, *Obj_DunGamePanArtifactExplain = nullptr;

private:
    void OnFirstShown() override;
    void OnShown() override { RefreshUI(); }

    void ResetAdCountsOnNewDay();
    void RefreshGoldPanel();
    void RefreshBossPanel();
    void ShowBossPictures();
    void RefreshLockedEntries();
    void RefreshKeys();
    void StepLevel(int& level, int rows, bool left);

    void EnterForKeyOrAd(bool gold);
    Task RT_EnterForAd(bool gold);
    void StartDunGold();
    void StartDunBoss();
    bool ArtifactsAtCap() const;
    void AlertArtifactCap();

    Task RT_DunGameCheck(bool goldDun);
    void ShowTally(bool goldDun, int64_t startGold);
    Task RT_FirstClearBossDun();
    // The overlay closes, replay ends and the time scale goes back to that of the game.
    void CloseDungeonGame();
};

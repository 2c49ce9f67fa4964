// The in-game frame, reached as Frame(). It owns what lies over the battle (stage label, bars, skill buttons, drops,
// result panels, menu tabs), holds every screen's controller, offers the services that all screens use (toasts, the
// loading veil, rewarded ads) and keeps the game's time-based state up to date once a second.
//
// Fields that begin with TR_ or Trnas_ are pools, unless they name an icon: parents whose hidden children are free.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/InGameMgr.h"
#include "engine/core/DateTime.h"
#include "playerdata/AppDefines.h"

class CtrGaugeChr;
class Ctr_Bless;
class Ctr_Book;
class Ctr_BtnSkill;
class Ctr_ChangePower;
class Ctr_Dialog;
class Ctr_DungeonMenu;
class Ctr_Mission;
class Ctr_MonsterMenu;
class Ctr_PopTower;
class Ctr_Quest;
class Ctr_ShopMenu;
class Ctr_SkillMenu;
class Ctr_StatusMenu;
class Ctr_Tuto;
class Image;
class Label;
class TabButton;

class InGameUiMgr : public Component {
public:
    // Indexes of the bottom tabs.
    enum MenuTab { StatusTab, SkillTab, SoulTab, DungeonTab, ShopTab };

    // Services. Texts are shown as given: localize them first.
    void ShowToast(const std::string& msg);
    void ShowGameModeToast(const std::string& msg);
    void ShowLoading(bool view);
    void SetGameFade(float startFade, float endFade, float time);
    // The same from however dark the battle shows now, so that a fade that meets another never flashes the field.
    void FadeGameTo(float endFade, float time);
    bool IsGameFaded() const;
    // True when the reward is earned, which also pays 1 AP. Await it from a task started with StartAsync.
    TaskOf<bool> ShowRewardAd(std::string where);
    void RefreshGoldGem(bool checkMenuUp);
    void RefreshAP();
    void RefreshKey();
    void RefreshStone();
    void ShowGetRewardGemAct(Vec2 startPos);
    void ShowGetAPAct(Vec2 endPos, int cnt);
    bool isPopupShow() const;
    bool IsFastPlay() const { return Obj_PanOnFastPlay->IsActive(); }

    // Buttons
    void OnClickMenuTab(int idx);
    void OnClickTab_SkillAuto();
    void BtnClick_BossStart();
    void BtnClick_Mission();
    void BtnClick_Bless();
    void BtnClick_Rank();
    void BtnClick_Tower();
    void BtnClick_GotNoAds();
    void BtnClick_PlayFastAD();
    void BtnClick_TutoFastBattle() { GetRewardAD_FastForward(); }
    void GetRewardAD_FastForward();
    // Not over a running tutorial, whose framed control it would cover.
    void ShowPowerSaveMode();

    // The stage panel
    void InitGameUi();
    void SetNowStageName();
    void RemoveStageName();
    void SetGaugeType(bool isBoss);
    void SetBossFailed();
    void SetBossTimeGauge(bool show);
    void ShowGameResult(bool isWin, bool isTimeOut);

    // Bars, hits and drops. Positions are in the world.
    void SetPlayerGauge(bool isClear);
    void SetChrGauge(ChrController& chr, bool isBoss);
    void SetAllEnemyGauge();
    void ChangePlayerHP(float leftPer);
    void ChangePlayerMP(float leftPer);
    void ShowCurePlayer(float leftPer);
    void ShowHealPlayer(int64_t cure);
    // On a kill `realDmg` is the HP that the victim had left.
    void ShowDamage(bool isCri, int64_t dmg, int64_t realDmg, float leftPer, Vec3 setPos, ChrController& chr);
    void ShowAvoid(Vec3 setPos, ChrController& chr);
    void ShowDropGold(ChrController& chr);
    void ShowDropGem(ChrController& chr, const std::string& where);
    void ShowDropSoul(ChrController& chr, const std::string& soulId);
    void ShowDropHitItemGold_DevilKing(int64_t gold, ChrController& chr);
    void ShowDropHitItemStone_DevilKing(int stone, ChrController& chr);

    // Skills
    void RefreshSkillSlot();
    void ChangeSkillGroup();
    void ResetSkillAllCooltime();
    AppDefines::CooltimeInfo* FindCooltime(std::string_view skillId);
    void PlayerSkillUse(int skillIdx, int64_t attackPoints);
    void PlayerSkillUse(int buffIdx, float fraction);
    void ShowCommentChr(const std::string& comment, bool saySoundPlay);

    // Periodic checks
    void CheckLvUnlock();
    void CheckTimeRefreshInfo();
    void CheckAttendance();
    void CheckOfflineReward();
    void CheckUpdateRemoteConfig();
    void SetPauseResumeRewardHidePopup();

    // The screens
    Ctr_StatusMenu* MenuUpgradeCtr = nullptr;
    Ctr_SkillMenu* MenuSkillCtr = nullptr;
    Ctr_MonsterMenu* MenuMobCtr = nullptr;
    Ctr_DungeonMenu* MenuDunCtr = nullptr;
    Ctr_ShopMenu* MenuShopCtr = nullptr;
    Ctr_Quest* MainQuestCtr = nullptr;
    Ctr_Mission* MissionCtr = nullptr;
    Ctr_Book* BookCtr = nullptr;
    Ctr_Bless* BlessCtr = nullptr;
    Ctr_PopTower* TowerCtr = nullptr;
    Ctr_Tuto* TutoCtr = nullptr;
    Ctr_Dialog* DialogCtr = nullptr;
    Ctr_ChangePower* ChangePowerCtr = nullptr;
    std::vector<TabButton*> MenuTabs;
    std::vector<Object*> Obj_PanMenus;

    // Popups and panels
    Object* TR_RootPopup = nullptr;  // The back key closes its last shown child.
    Object *Obj_PopSetting = nullptr, *Obj_PopRank = nullptr;
    Object *Pan_PopAttendance = nullptr, *Pan_PopOfflineReward = nullptr;
    Object *Obj_PauseUi = nullptr, *Pan_Loading = nullptr, *Pan_Quest = nullptr;
    Object *Obj_PanHelp = nullptr, *Obj_PanDev = nullptr, *Obj_PanPopTowerGuide = nullptr;
    Label* lbl_unloclTowerGuide = nullptr;
    Image* img_GameFade = nullptr;

    // These hide themselves.
    Object *Pan_Toast = nullptr, *Pan_ToastGameMode = nullptr, *Pan_BossAlert = nullptr;
    Object *Pan_TimeOver = nullptr, *Pan_DiePlayer = nullptr, *Pan_ClearStage = nullptr;
    Label *lbl_toast = nullptr, *lbl_toastGameMode = nullptr, *lbl_stageClear = nullptr;

    // The top of the screen
    Label *lbl_Gold = nullptr, *lbl_Gem = nullptr, *lbl_NowStage = nullptr, *lbl_fastforward = nullptr;
    Object *TR_GoldIcon = nullptr, *TR_GemIcon = nullptr;
    Object *Obj_PanGaugeStage = nullptr, *Obj_PanGaugeBoss = nullptr, *Obj_BtnBossStart = nullptr;
    Image *img_GaugeStage = nullptr, *img_BossTime = nullptr;
    Object *Obj_PanOnFastPlay = nullptr, *Obj_PanOnGotNoAds = nullptr, *Obj_OnBless = nullptr;

    // Lock covers. That of the missions is the mission window's own, which keeps it up to date.
    Object *Obj_LockFastPlay = nullptr, *Obj_LockBless = nullptr, *Obj_LockMission = nullptr;
    Object *Obj_LockRank = nullptr, *Obj_BtnTowerLock = nullptr;
    Object *Obj_LockMenuSkill = nullptr, *Obj_LockMenuMob = nullptr;
    Object *Obj_LockMenuDungeon = nullptr, *Obj_LockMenuShop = nullptr;

    // The mage's bars, skills and speech bubble
    CtrGaugeChr *GaugePlayerHP = nullptr, *GaugePlayerMP = nullptr;
    std::vector<Ctr_BtnSkill*> List_SkillSlot;
    TabButton* Tab_AutoSkill = nullptr;
    Object* Obj_comment = nullptr;
    Label* lbl_comment = nullptr;
    Vec2 commentOffset{0, 20};  // Of the bubble from the mage's head point, in canvas units.

    // Pools. Texts and touch effects hide themselves; drops carry a DropItemCtr and fly-ins a Ctr_MoveTweenObj.
    Object *Trnas_GaugeEnemys = nullptr, *TR_TouchEff = nullptr;
    Object *TR_ActTextAvoid = nullptr, *TR_DmgPlayers = nullptr, *TR_DmgEnemys = nullptr;
    Object *TR_DropGolds = nullptr, *TR_DropSouls = nullptr, *TR_DropMana = nullptr;
    Object *TR_DropStone = nullptr, *TR_DropGem = nullptr;
    Object *TR_MoveGetGem = nullptr, *TR_MoveGetRewardGold = nullptr, *TR_MoveGetKey = nullptr, *TR_MoveGetAP = nullptr;

    std::string snd_skill, snd_comment, snd_die, snd_timeout, snd_clear, snd_click_default;

    std::vector<AppDefines::CooltimeInfo> List_Skill_Cooltime;
    float NoTouchTime = 0;  // Real seconds.
    DateTime CheckRemoteConfigDate, CheckAttendanceDate;

private:
    void OnFirstRun() override;
    void OnFrame() override;

    void SelectMenuTab(int idx);
    void ShowToastPanel(Object& panel, Label& label, const std::string& msg, std::string_view callName);
    void PayForAd(const std::string& where);
    void RefreshGemLabel();
    Task RT_GetRewardGemAct(Vec2 startPos);
    Task RT_GetAPAct(Vec2 endPos, int cnt);
    Task RT_PlayFastAD();

    CtrGaugeChr* GaugeOf(const ChrController& enemy) const;
    void DropMana(ChrController& chr);
    void DropGoldDungeonHit(ChrController& chr, int64_t realDmg);
    void DropBossDungeonHit(ChrController& chr, int64_t realDmg, float leftPer);
    void DropStageRewards(ChrController& chr);

    void DoSkill(const std::string& comment);
    void PlaceComment();
    Task SayCommentChr(std::string comment);
    void RestartAutoSkill();
    Task RT_AutoSkillUse();
    void TickCooltimes();

    Task RT_CheckRefreshOneSec();
    Task RT_CheckDevice();
    void RefreshNotices();
    void RestoreBoosts();
    void RenewAdFreeBoosts();
    void ExpireBoosts();
    void EndFastPlay();
    void TopUpDailyKeys();
    void ShowTouchEffect();
    void OnBackKey();
    void WatchIdleTime();
};

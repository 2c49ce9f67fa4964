// The battle manager of the game scene. It runs one fight at a time, a stage or one of the four dungeons, owns the
// pools of fighters, effects and shots, and decides what a pause and a resume mean. Screens reach each other through
// it:
//     Battle().NowGameMode      Frame().ShowToast(text)      Mage().SetPlayerStaff()
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Single.h"
#include "playerdata/CryptValue.h"
#include "playerdata/SceneLinks.h"

class Animator;
class Camera;
class ChrController;
class InGameCameraFllow;
class InGameUiMgr;
class MobSoulCtr;
struct AtkInfo;
struct BloomEffect;
struct CameraEffect;
struct TableData_Stage;

class InGameMgr : public Single<InGameMgr>, private GameSceneLink {
public:
    enum class GameMode { Stage, StageLoop, DungeonBoss, DungeonGold, DungeonArtifact, DungeonDelvilKing };

    // A running skill buff of the mage.
    struct BuffInfo {
        bool isOn = false;
        float leftTime = 0;
        int64_t buffVal_l = 0;  // The ice guard's shield points.
        float buffVal_f = 0;    // The attack buff's bonus, as a fraction.
    };

    static constexpr std::string_view DevilKingId = "boss_devil_king";
    // The first stage makes sure to drop it, and the soul tutorial equips it.
    static constexpr std::string_view FirstSoulId = "skeleton";

    bool InStage() const { return NowGameMode == GameMode::Stage; }
    // Seconds that the boss of the stage, or the dungeon, allows; 0 where there is no limit.
    float TimeLimit() const;

    // Stages
    void InitGame(bool retryBoss);
    void StageBossStart();
    void ChangeEquip_Soul(int slot, int soulIdx);

    // Dungeons. The menu has taken the key already.
    void StartDungeon_Boss(int lv);
    void StartDungeon_Gold(int lv);
    void StartDungeon_Artifact();
    void StartDungeon_DevilKing();
    void GiveupDungeon();
    void SetMoveAble_NowGoldDungeonMob();

    // Stops whatever runs and clears the field; InitGame starts the stage again.
    void ResumeAllGameStop();
    void StopNowGame();
    void StopRTBuff();
    // Stamps the moment for the offline reward, saves, and schedules its notification, once until the app resumes:
    // a quit confirmed in the game records it before the close pauses the app.
    void RecordDeparture();

    // Pools and backgrounds.
    Object& GetChar_Pool(const std::string& id, bool isNew);
    void MovePool_Monster(ChrController& monster);
    Object& GetPool_EffObj(const std::string& effect);
    void AddEffectObj(const std::string& effect, Vec3 position, bool isLeft);
    void AddBulletObj(const AtkInfo& attack, ChrController* target, ChrController& shooter);
    void SetGameBG(const std::string& name);
    void HideAllGameBG();

    // Monsters keep apart, as they step out of the portal and as they walk, so that their bars stand side by side.
    // How far a monster may walk on before it comes too near to one ahead of it; 0 or less when it is too near.
    float RoomAhead(const ChrController& monster) const;

    // Camera
    Vec2 ToScreen(Vec3 world) const;  // In canvas units.
    // The zoom of hits and grand skills: 1 at rest, below 1 while the camera is closer.
    float CameraZoom() const;
    // Where a point must stand for the screen to show it where it would with the camera at rest.
    Vec3 UnzoomedPoint(Vec3 world) const;
    // What the screen shows of a figure of the world as it is posed now, in canvas units; empty when it is out of view.
    Rect ToScreen(const Animator& figure) const;
    void HitCameraEffect();
    void HitAreaCameraEffect();
    void SetCameraSkillEffect();
    void ResetAllCamEff();
    Task ActSlowVideo(float startScale, float returnSpeed);

    GameMode NowGameMode = GameMode::Stage;
    InGameCameraFllow* ctr_cam = nullptr;
    InGameUiMgr* GameUiMgr = nullptr;
    std::vector<ChrController*> chr_PlayerList;  // The mage.
    std::vector<ChrController*> chr_emList;      // The living enemies.
    std::vector<MobSoulCtr*> MobSoulList;        // By soul slot.

    Object* Trans_BG = nullptr;
    Object *Pool_Char = nullptr, *Pool_Eff = nullptr, *Pool_Bullet = nullptr;
    Object *Obj_Portal = nullptr, *Obj_PortalSpawn = nullptr;
    Animator* Ani_Portal = nullptr;
    std::string snd_portal;
    Object* Obj_PanResumeLoad = nullptr;

    bool isLoading = true;  // A fight is being set up or torn down: no skills and no soul attacks.
    bool isEndGame = false;
    bool isLoginCheckPause = false;  // The next resume only comes back from a sign-in.

    const TableData_Stage* NowStageData = nullptr;
    int NowStageNum = 1;
    int NowWave = 1;  // From 0; the row's `wave` once all are done; -1 asks for the boss at once.

    BuffInfo Buff_iceguard, Buff_bufint, Buff_managuard;
    bool Bless_Gold = false, Bless_ATK = false, Bless_Cure = false;

    int NowDunBossLV = 1, NowDunGoldLV = 1;
    int NowDunGoldWave = 0, NowDunArtifactWave = 0;
    AppDefines::Crypt_Float NowDunArtifact_GetRate;
    AppDefines::Crypt_Long NowDunDevilKing_Hit;

    // The camera at rest, and the safe area's corners as fractions of the screen.
    float SetOrthoSize = 9.6f;
    float SetPosCameraY = 0;
    Rect SetCamViewportRect{0, 0, 1, 1};
    Vec2 minAnchor{0, 0}, maxAnchor{1, 1};
    BloomEffect* Ctr_BloomOpt = nullptr;
    CameraEffect* Ctr_Vignette = nullptr;

private:
    enum class FightEnd { TimeOut, Won, Died };

    // What a monster fights with; the rest comes from its row of the monster table.
    struct Strength {
        int64_t hp = 0;
        bool hpIsFactor = false;  // On the row's hit points, in place of the whole of them.
        float atkFactor = 1;
        bool boss = false;
    };

    void OnCreated() override;
    void OnFirstRun() override;
    void OnPause(bool paused) override;
    void StartGame_Invoke();

    TimedBuffs ActiveBuffs() const override;
    void CountKill() override;
    void ShowGameAlert(const std::string& message, std::function<void()> onClose) override;
    void CloseOfflineReward() override;
    bool GiveUpArtifactDungeon() override;

    // Steps that all fights share
    Task PlayerIntroAct();
    float FightStartX() const;
    Task RT_OpenPortal(float cameraX);
    void SummonSouls();
    ChrController& SpawnEnemy(const std::string& id, float x, const Strength& strength, std::string_view caller);
    // World units between the places of two monsters, a boss or not, that keep their bars apart.
    float Spacing(bool bossA, bool bossB) const;
    // The first place from `x` on, away from the mage, that keeps apart from every monster on the field.
    float FreeSpotFrom(float x, bool boss) const;
    // Those on the field, and the fallen whose bars still drain over them: one behind waits for those to go too.
    std::vector<const ChrController*> StandingMonsters() const;
    ChrController& SpawnMob(const std::vector<std::string>& ids, float x, int64_t hp, float atk);
    ChrController& SpawnBoss(const std::string& id, int64_t hp, float atk, float size, std::string_view caller);
    TaskOf<FightEnd> RT_FightBoss(ChrController* boss);
    Task RT_BossEscapes(ChrController* boss);
    Task RT_Victory(bool breakPortal);
    Task RT_BeforeLeavingField(float seconds);
    void LeaveField();
    void ClearFightDisplay();
    void ClearTargets();
    void OfferHelp();
    void PlayerDeathEndGame(bool stageBoss);
    Task RT_PlayerDeathEndGame(bool stageBoss);
    Task RT_WithdrawEnemies();
    Task RT_NowGameCleanUp();
    Task RT_ClearFieldAtOnce();
    void RestorePlayer();
    Task MoveMobTrans_Pool(ChrController* monster);

    // Stages
    void StartStageFight();
    void AddInfinityMob();
    Task RT_SpawnFromPortal();
    Task RT_AddMob_SetMonsterAi();
    Task RT_WavesDone();
    void BossFailedLoopMobAdd();
    Task RT_BossFailedStageAddMob();
    Task RT_IntroBoss();
    Task RT_StageWon();
    Task ReTryStageBoss();
    Task RT_StageTimedOut(ChrController* boss);

    // Dungeons
    void StartDungeon(std::string_view name, Task run);
    Task RT_EnterDungeon(GameMode mode, std::string background, std::string title);
    void EndDungeonFight();
    Task RT_DungeonCleared(int* level);
    void HandBackFailedRun(GameMode mode, bool restartStage);
    Task RT_PlayDungeonBoss();
    Task RT_BossDungeonCleared();
    Task RT_PlayDungeonGold();
    TaskOf<FightEnd> RT_FightGoldWaves();
    Task RT_GoldDungeonCleared();
    void AddDunGoldMob();
    Task RT_PlayDungeonArtifact();
    TaskOf<bool> RT_FightArtifactBoss(float earnedRate);
    void GrantArtifact();
    Task RT_PlayDungeonDevilKing();
    Task RT_FightDevilKing();
    Task RT_GiveupDungeon();

    // Buffs, and coming back to the app
    void StartRTBuff() { StartTask("RT_Buff", RT_Buff()); }
    Task RT_Buff();
    void TickBuffs();
    void EndBuffs();
    Task RT_ResumeCheck(DateTime resumed);
    void AbandonFight();
    Task RT_ResumeAllGameRestart();

    // Camera
    Camera& Cam() const;
    void FitCamera();
    void SetSafeAreaCamAnchor();
    void PunchCamera(float seconds, int vibrato);
    void ResetZoom();
    void ZoomIn(float holdSeconds, float returnSeconds);
    Task SkillCameraEffect();

    bool artifactOwed_ = false;   // The running artifact dungeon has not paid yet.
    bool departed_ = false;       // Since the last resume.
    bool fieldDarkened_ = false;  // A dungeon's end faded the battle out, for the next fight's field to fade in.
};

inline InGameMgr& Battle() {
    return InGameMgr::Instance();
}
inline InGameUiMgr& Frame() {
    return *Battle().GameUiMgr;
}
inline ChrController& Mage() {
    return *Battle().chr_PlayerList.front();
}

// The start of the scene, and the steps that stages and dungeons share.
#include "battle/InGameMgr.h"

#include <algorithm>

#include "battle/ChrController.h"
#include "battle/CtrGaugeChr.h"
#include "battle/InGameCameraFllow.h"
#include "battle/InGameUiMgr.h"
#include "battle/MobSoulCtr.h"
#include "battle/Tutorials.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/draw/Camera.h"
#include "engine/tween/Tween.h"
#include "playerdata/AppDataMgr.h"
#include "shell/AudioMgr.h"
#include "tables/TableDataMgr.h"

using ActionState = ChrController::ActionState;

namespace {

constexpr float MapWidth = 200;
// Sets both the length of the mage's entry run and, through minMoveX, where the camera begins to
// follow.
constexpr float RunInDistance = 7;
constexpr float CameraLead = 2.5f;  // Of the camera's centre on the mage.
// Of the portal from the camera's settled centre: inside the right edge of the narrowest view, 5.4 units away.
constexpr float PortalDistance = 4;
constexpr float PortalHeight = 1.4f;
constexpr int LastStageWithHelp = 1000;
constexpr float FieldFadeSeconds = 0.3f;

}  // namespace

void InGameMgr::OnCreated() {
    ctr_cam = &Owner().Get<InGameCameraFllow>();
}

void InGameMgr::OnFirstRun() {
    // The battle reads its stages, monsters and limits from the tables, so without them nothing
    // below may run.
    if (!Tables().LoadComplete) return Engine::Current().LoadScene(AppDefines::constSceneName::Logo);
    FitCamera();
    AudioMgr::Instance().InitAudioMgr(0.5f);
    if (Preferences().GetInt(AppDefines::constPrefKeys::SFX, 1) == 0) AudioMgr::Instance().SetMute(true);
    NowDunBossLV = Player().Max_DunBoss.Number();
    NowDunGoldLV = Player().Max_DunGold.Number();
    CallLater("StartGame_Invoke", 0.2f, [this] { StartGame_Invoke(); });
}

void InGameMgr::StartGame_Invoke() {
    Mage().SetPlayerStaff();
    Mage().SetPlayerRobe();
    InitGame(false);
}

// Modes without a limit give 0, and RT_FightBoss would take that 0 for time already up. A grade
// counts from 1 and the list from 0.
float InGameMgr::TimeLimit() const {
    switch (NowGameMode) {
        case GameMode::Stage: return Common().list_stage_boss_time.at(NowStageData->grade - 1);
        case GameMode::DungeonBoss: return Common().dungeon_time_boss;
        case GameMode::DungeonGold: return Common().dungeon_time_gold;
        default: return 0;
    }
}

// A map holds its stages side by side, and the mage runs in from where the fight's stretch begins.
float InGameMgr::FightStartX() const {
    if (NowGameMode == GameMode::DungeonDelvilKing) return 5;
    if (NowGameMode == GameMode::DungeonGold) return 8;
    // RandomInt leaves out its upper bound, so the start is one of nine places, from about 16.7 to
    // 150.
    if (NowGameMode == GameMode::DungeonBoss) return 16.666666f * static_cast<float>(RandomInt(1, 10));

    const std::vector<float>& mapSizes = Common().list_stage_size;
    const int map = NowStageData->grade - 1;
    // The stage's place in the whole loop, from 1, less the stages of the maps before its own. Say
    // a loop has 50 stages on maps of 20 and 30: stage 75 is 74 % 50 + 1 = 25th, so 5th on the
    // second map, and starts at 200 / 30 * 5, about 33.3.
    int place = (NowStageNum - 1) % Common().Cnt_Loop_Stage + 1;
    for (int earlier = 0; earlier < map; ++earlier) place -= Cut<int>(mapSizes[earlier]);
    return MapWidth / mapSizes.at(map) * static_cast<float>(place);
}

Task InGameMgr::PlayerIntroAct() {
    const bool hasPortal = NowGameMode != GameMode::DungeonGold;
    const float startX = FightStartX();
    ctr_cam->minMoveX = startX + RunInDistance;
    const float cameraX = ctr_cam->minMoveX + CameraLead;
    co_await NextFrame();
    if (hasPortal) co_await RT_OpenPortal(cameraX);

    ChrController& mage = Mage();
    // With a portal the camera glides back from it during the mage's two-second run; without one
    // it goes straight to its place.
    tween::MoveX(Owner(), cameraX, hasPortal ? 2 : 0.4f).With(Ease::OutQuart);
    mage.Owner().SetX(startX);
    SummonSouls();
    mage.SetForcedAnimation(ActionState::run);
    tween::MoveX(mage.Owner(), ctr_cam->minMoveX, 2);
    co_await Seconds(1);
    GameUiMgr->SetPlayerGauge(false);
    co_await Seconds(1);
    mage.SetForcedAnimation(ActionState::idle);
    co_await Seconds(0.5f);

    mage.isAiMode = true;
    // Handed over only after the run, so that the follow doesn't pull against the tween that
    // places the camera. The mage now stands on minMoveX itself, which the follow leaves out, so
    // the camera waits until the mage walks on.
    ctr_cam->target = &mage.Owner();
    if (hasPortal) {
        Obj_PortalSpawn->SetActive(true);
        co_await Seconds(0.2f);
    }
    if (InStage()) {
        // Taken before StartStageFight, so the choice below rests on the wave as it was asked for.
        // On the way straight to the boss isLoading stays true here; RT_FightBoss is what lowers
        // it.
        const bool straightToBoss = NowWave < 0;
        StartStageFight();
        if (straightToBoss) co_return;
        co_await Seconds(0.2f);
    }
    isLoading = false;
}

Task InGameMgr::RT_OpenPortal(float cameraX) {
    Obj_Portal->SetPosition(Vec2(cameraX + PortalDistance, PortalHeight));
    // The camera first centres on the portal, 4 units beyond its settled place, and arrives 0.2
    // seconds before the portal appears.
    tween::MoveX(Owner(), cameraX + 4, 0.4f);
    co_await Seconds(0.6f);
    Ani_Portal->Play("appear");
    PlaySFX(snd_portal);
    PunchCamera(0.3f, 10);
    co_await Seconds(0.8f);
}

void InGameMgr::SummonSouls() {
    const std::vector<std::string>& slots = Player().List_Slot_Soul;
    // The saved slots and the souls on the field may differ in number, so the shorter list sets
    // the end.
    for (int slot = 0; slot < std::min(std::ssize(slots), std::ssize(MobSoulList)); ++slot) {
        if (slots[slot].empty()) continue;
        const TableData_Mob* row = Tables().FindMob(slots[slot]);
        // The row's index comes from its distance to the table's start, which needs FindMob to
        // return a pointer into TD_Mob itself and not to a copy. An id without a row passes on -1.
        ChangeEquip_Soul(slot, row ? static_cast<int>(row - Tables().TD_Mob().data()) : -1);
    }
}

void InGameMgr::ChangeEquip_Soul(int slot, int soulIdx) {
    MobSoulList.at(slot)->SetSoul(slot, soulIdx);
}

ChrController& InGameMgr::SpawnEnemy(const std::string& id, float x, const Strength& strength,
                                     std::string_view caller) {
    auto& enemy = GetChar_Pool(id, false).Get<ChrController>();
    // The place is sought before the newcomer joins chr_emList; otherwise it would be kept apart
    // from itself.
    enemy.Owner().SetX(FreeSpotFrom(x, strength.boss));
    chr_emList.push_back(&enemy);
    enemy.SetLocalScale(1);
    enemy.isAiMode = true;
    enemy.AutoAtk = true;
    enemy.LockedMove = false;
    enemy.metInMode = NowGameMode;
    enemy.ReInitChr();

    if (const TableData_Mob* mob = Tables().FindMob(id)) {
        const int64_t hp = strength.hpIsFactor ? Scaled(strength.hp, mob->hp) : strength.hp;
        enemy.SetMobAbility(hp, Cut(mob->atk * strength.atkFactor), mob->atk_speed, strength.boss);
    } else {
        LogError("{0} Err======={1} MobData null!!", caller, id);
    }
    return enemy;
}

// Half of each bar's width plus the gap, turned into world units. Bars of 100 and 140 need 132
// canvas units, which at 50 to the world unit is 2.64. Zooming in shrinks orthographicSize as it
// raises the canvas scale, so their product stays the same.
float InGameMgr::Spacing(bool bossA, bool bossB) const {
    constexpr float Gap = 12;  // canvas units between two bars
    const float across = (CtrGaugeChr::EnemyBarSize(bossA).x + CtrGaugeChr::EnemyBarSize(bossB).x) / 2 + Gap;
    // At the camera's own size: a zoom that comes and goes doesn't move anyone.
    const float unitsPerWorld = Cam().WorldToCanvas().xAxis.x * Cam().orthographicSize / SetOrthoSize;
    return across / unitsPerWorld;
}

float InGameMgr::FreeSpotFrom(float x, bool boss) const {
    constexpr float Slack = 0.001f;  // so that one placed just at the spacing counts as apart
    const std::vector<const ChrController*> standing = StandingMonsters();
    // Stepping past one monster may land too near to the next, so the search repeats until nothing
    // is in the way. With a spacing of 3 and monsters at 10 and 12, a start at 9 moves to 13, then
    // to 15, and the third pass changes nothing.
    for (size_t tries = 0; tries <= standing.size(); ++tries) {
        float apart = x;
        for (const ChrController* other : standing) {
            const float spacing = Spacing(boss, other->isBoss);
            if (std::abs(other->Position().x - x) < spacing - Slack)
                apart = std::max(apart, other->Position().x + spacing);
        }
        // Exact comparison works here: apart is still the very value of x unless a monster pushed
        // it on.
        if (apart == x) break;
        x = apart;
    }
    return x;
}

std::vector<const ChrController*> InGameMgr::StandingMonsters() const {
    // The living come first, in the order they were spawned, and the fallen after them; RoomAhead
    // settles ties by this order.
    std::vector<const ChrController*> standing(chr_emList.begin(), chr_emList.end());
    for (const Object* bar : GameUiMgr->Trnas_GaugeEnemys->Children()) {
        const ChrController* fallen = bar->IsActive() ? bar->Get<CtrGaugeChr>().NowChr.Get() : nullptr;
        // A living monster with a bar is in the list already, so only the dead are added from the
        // bars.
        if (fallen && fallen->IsDead()) standing.push_back(fallen);
    }
    return standing;
}

// The one ahead is nearer to the mage, or at the same place, the one that came out first.
float InGameMgr::RoomAhead(const ChrController& monster) const {
    const float forward = monster.IsLeft() ? -1.f : 1.f;
    // Stays at the largest float when nobody is ahead, which lets the monster walk freely.
    float room = std::numeric_limits<float>::max();
    bool cameEarlier = true;
    for (const ChrController* other : StandingMonsters()) {
        // Those listed before this monster came earlier, those after it later. Without this
        // distinction two at the same place would each count as ahead of the other, and both would
        // stand still.
        if (other == &monster) {
            cameEarlier = false;
            continue;
        }
        const float ahead = forward * (other->Position().x - monster.Position().x);
        if (ahead > 0 || (ahead == 0 && cameEarlier)) {
            // One 5 units ahead with a spacing of 3 leaves room for 2; one 2 units ahead gives -1,
            // which means too near.
            room = std::min(room, ahead - Spacing(monster.isBoss, other->isBoss));
        }
    }
    return room;
}

ChrController& InGameMgr::SpawnMob(const std::vector<std::string>& ids, float x, int64_t hp, float atk) {
    // The upper bound is left out, so each index is valid, but the list must hold at least one id.
    const std::string& id = ids.at(RandomInt(0, static_cast<int>(ids.size())));
    ChrController& mob = SpawnEnemy(id, x, {.hp = hp, .hpIsFactor = true, .atkFactor = atk}, "AddInfinityMob");
    GameUiMgr->SetChrGauge(mob, false);
    return mob;
}

// `size` enlarges an ordinary monster; the true bosses are drawn large.
ChrController& InGameMgr::SpawnBoss(const std::string& id, int64_t hp, float atk, float size, std::string_view caller) {
    // hpIsFactor keeps its default of false, so a boss gets hp as its whole hit points, where
    // SpawnMob multiplies the row's.
    ChrController& boss = SpawnEnemy(id, Obj_Portal->X(), {.hp = hp, .atkFactor = atk, .boss = true}, caller);
    // Must follow SpawnEnemy, which sets the scale back to 1.
    if (!id.starts_with("boss")) boss.SetLocalScale(size);
    return boss;
}

// Time running out goes before anything else that happens in the same frame.
TaskOf<InGameMgr::FightEnd> InGameMgr::RT_FightBoss(ChrController* boss) {
    GameUiMgr->SetChrGauge(*boss, true);
    GameUiMgr->SetBossTimeGauge(true);
    isLoading = false;
    StartRTBuff();

    float leftTime = TimeLimit();
    while (!Mage().IsDead() && !boss->IsDead() && leftTime > 0) {
        co_await NextFrame();
        leftTime -= DeltaTime();
    }
    StopRTBuff();
    isLoading = true;
    // The boss is asked about before the mage, so when both fall in the same frame the fight is
    // won.
    co_return leftTime <= 0 ? FightEnd::TimeOut : boss->IsDead() ? FightEnd::Won : FightEnd::Died;
}

Task InGameMgr::RT_BossEscapes(ChrController* boss) {
    boss->RunOff();
    co_await NextFrame();
    ClearTargets();
    co_await Seconds(0.1f);
    GameUiMgr->ShowGameResult(false, true);
    co_await Seconds(1.4f);
    GameUiMgr->SetBossFailed();
    co_await RT_BeforeLeavingField(0.6f);
    LeaveField();
}

Task InGameMgr::RT_Victory(bool breakPortal) {
    Mage().SetForcedAnimation(ActionState::win);
    co_await Seconds(0.4f);
    GameUiMgr->ShowGameResult(true, false);
    if (breakPortal) Ani_Portal->Play("broken");
    co_await RT_BeforeLeavingField(1.4f);
}

// Behind a dungeon's room lies the void, which is not the stage that comes next: over the wait's last moments the
// battle fades out, and it stays dark until the next fight's field is set. The fade is on real time, so it is whole
// before the room goes, at any speed.
Task InGameMgr::RT_BeforeLeavingField(float seconds) {
    if (InStage()) co_return co_await Seconds(seconds);
    // A wait of 1.4 becomes 1.1 seconds of game time and 0.3 of real time, so a dungeon's wait
    // must not be shorter than the fade.
    co_await Seconds(seconds - FieldFadeSeconds);
    GameUiMgr->FadeGameTo(1, FieldFadeSeconds);
    fieldDarkened_ = true;
    co_await RealSeconds(FieldFadeSeconds);
}

void InGameMgr::LeaveField() {
    HideAllGameBG();
    // Let go before the mage is moved back to 0, or the camera would chase it while it is still
    // beyond minMoveX.
    ctr_cam->target = nullptr;
    tween::MoveX(Mage().Owner(), 0, 0.1f);
    GameUiMgr->SetBossTimeGauge(false);
}

void InGameMgr::ClearFightDisplay() {
    GameUiMgr->SetPlayerGauge(true);
    GameUiMgr->RemoveStageName();
}

void InGameMgr::ClearTargets() {
    Mage().TargetChr = nullptr;
    for (MobSoulCtr* soul : MobSoulList) soul->TargetChr = nullptr;
}

void InGameMgr::OfferHelp() {
    if (Player().Max_Stage.Number() <= LastStageWithHelp) GameUiMgr->Obj_PanHelp->SetActive(true);
}

void InGameMgr::PlayerDeathEndGame(bool stageBoss) {
    // Both flags are raised here and not in the task, whose first step is a wait.
    isLoading = true;
    isEndGame = true;
    StopRTBuff();
    StartTask("RT_PlayerDeathEndGame", RT_PlayerDeathEndGame(stageBoss));
}

Task InGameMgr::RT_PlayerDeathEndGame(bool stageBoss) {
    co_await Seconds(0.5f);
    GameUiMgr->ShowGameResult(false, false);
    // Falling to a stage's ordinary monsters sets the player back one stage, say from 12 to 11,
    // and saves it at once. A loss to the stage's boss, in a dungeon or on stage 1 costs nothing.
    if (InStage() && !stageBoss && NowStageNum > 1) {
        Player().Now_Stage.Number(NowStageNum - 1);
        AppData().SavePlayerData_NoLog();
    }
    co_await RT_BeforeLeavingField(1.4f);

    LeaveField();
    while (!chr_emList.empty()) chr_emList.back()->Withdraw();
    for (MobSoulCtr* soul : MobSoulList) soul->SetActive(false);
    if (NowGameMode != GameMode::DungeonGold) Ani_Portal->Play("broken");
    Mage().ReInitChr();
    co_await Seconds(0.5f);
    ClearFightDisplay();
    co_await Seconds(1);
    if (IsComplete(Tutorial::Boss) && NowGameMode != GameMode::DungeonArtifact) OfferHelp();
    co_await Seconds(0.5f);
    InitGame(false);
}

Task InGameMgr::RT_WithdrawEnemies() {
    if (chr_emList.empty()) co_return;
    // Withdraw has to take its monster out of chr_emList, or the loop would not end. Working from
    // the back keeps no iterator across that change or across the frames between.
    while (!chr_emList.empty()) {
        chr_emList.back()->Withdraw();
        co_await NextFrame();
    }
    ClearTargets();
}

Task InGameMgr::RT_NowGameCleanUp() {
    co_await RT_WithdrawEnemies();
    // A run-in or a return to 0 may still be under way, and would go on moving the mage after the
    // field is cleared.
    tween::Kill(Mage().Owner());
    RestorePlayer();
    GameUiMgr->SetPlayerGauge(false);
    StopRTBuff();
    GameUiMgr->ResetSkillAllCooltime();
}

// For a screen that has faded to black.
Task InGameMgr::RT_ClearFieldAtOnce() {
    GameUiMgr->RemoveStageName();
    co_await RT_NowGameCleanUp();
    ctr_cam->target = nullptr;
    // Placed at once, without LeaveField's short tween, as the black screen hides the jump.
    Mage().Owner().SetX(0);
}

void InGameMgr::RestorePlayer() {
    Mage().SetAbility(AppData().GetNowPlayerHP(), 0, 0, AppData().GetNowPlayerMP());
    Mage().ReInitChr();
}

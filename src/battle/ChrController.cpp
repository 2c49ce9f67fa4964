/*
 * Runs a fighter from its set-up to its return to the pool. OnFixedStep counts down leftAtkTime,
 * looks for a target and then steps by NowState: an idle fighter attacks or sets off, a moving one
 * attacks, stops or advances. An action is over once its clip has fallen back to the idle
 * animation. Attacks leave through ShootAtk as bullets aimed at TargetChr. A monster that dies or
 * retires leaves chr_emList at once, while MovePool_Char comes later and ends the appearance, from
 * which point a Ref to it reads as none.
 */
#include "battle/ChrController.h"

#include <algorithm>

#include "battle/InGameUiMgr.h"
#include "battle/ObjAniEventMgr.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "playerdata/AppDataMgr.h"

namespace {

constexpr std::string_view IdleAnimation = "idle_1";
constexpr float RunSpeedFactor = 3;
constexpr float ParkingX = -10;
// No attack starts before the last one's clip is over, so a clip may take only this share of the attack interval.
constexpr float AttackClipShare = 0.7f;

bool CoinToss() {
    return RandomInt(0, 100) < 50;
}

}  // namespace

float ChrController::Left_HP_Rate() const {
    return static_cast<float>(static_cast<double>(HP()) / static_cast<double>(SetHp.Number()));
}

float ChrController::Left_MP_Rate() const {
    return static_cast<float>(MP()) / static_cast<float>(SetMP.Number());
}

Vec3 ChrController::PointAt(BodyPoint point) const {
    switch (point) {
        case BodyPoint::myHead:
        case BodyPoint::targetHead: return Position() + PosHeadPoint() * SizeRate();
        case BodyPoint::myFeet:
        case BodyPoint::targetFeet: return Position() + PosFeetPoint();
        default: return Position() + PosBodyPoint() * SizeRate();
    }
}

void ChrController::OnCreated() {
    AniPlayer = &Owner().Get<Animator>();
    AniPlayer->onEvent = [this](const std::string& key) { OnEventAnimationKey(key); };
}

void ChrController::OnFirstRun() {
    // SetAtkNormal and the double shot take the list's front, so it must not stay empty.
    if (AtkInfo_List.empty()) AtkInfo_List.emplace_back();
    NowAtkDist = atkDist_;
    OriPosY = Position().y;
    SetForcedAnimation(ActionState::idle);
}

void ChrController::SetAbility(int64_t hp, int64_t guard, int cure, int mp) {
    hp_.Number(hp);
    SetHp.Number(hp);
    guard_.Number(guard);
    cure_ = cure;
    mp_.Number(mp);
    SetMP.Number(mp);
    ResetReach();
}

void ChrController::SetMobAbility(int64_t hp, int64_t atk, float atkSpeed, bool boss) {
    SetAbility(hp, 0, 0, 0);
    SetAtkSpeed(atkSpeed);
    isBoss = boss;
    if (AtkInfo_List.empty()) LogError("SetMobAbility Err======={0} AtkInfo_List null!!", Owner().name);
    ChangeMobAtk(atk);
}

void ChrController::SetAtkSpeed(float attacksPerSecond) {
    atkSpeed_ = attacksPerSecond;
    SetLeftAtkTime();
}

void ChrController::SetLeftAtkTime() {
    // At 2 attacks a second the interval is 0.5 seconds, and with AutoAtk between 1 / 2.2 and 1 /
    // 1.8, about 0.45 to 0.56.
    leftAtkTime = 1 / (atkSpeed_ * (AutoAtk ? RandomFloat(0.9f, 1.1f) : 1));
}

void ChrController::ChangeMobAtk(int64_t atk) {
    for (AtkInfo& attack : AtkInfo_List) attack.power = atk;
}

void ChrController::SetLocalScale(float rate) {
    Owner().scale = OriLocalScale * rate;
    ResetReach();
}

void ChrController::ResetReach() {
    const bool closesIn = isPlayer_ && Battle().NowGameMode == InGameMgr::GameMode::DungeonGold;
    // A reach of 4 with a posFront_ of 0.6 becomes 4.3 at 1.5 times the size: 4 + 0.5 * 0.6.
    NowAtkDist = (closesIn ? atkDist_ - 1 : atkDist_) + (SizeRate() - 1) * posFront_;
}

void ChrController::ReInitChr() {
    TargetChr = nullptr;
    // Set directly, since SetAction refuses a fighter that is dead.
    NowState = ActionState::idle;
    ResetReach();
    if (Obj_EffStun) Obj_EffStun->SetActive(false);
    SetForcedAnimation(ActionState::idle);
}

void ChrController::Revive() {
    hp_ = SetHp;
    NowState = ActionState::idle;
    SetForcedAnimation(ActionState::win);
    if (Obj_revive) Obj_revive->SetActive(true);
}

std::string_view ChrController::GetAniName(ActionState act) const {
    switch (act) {
        case ActionState::walk: return "walk";
        case ActionState::run: return "run";
        case ActionState::atk: return Ani_Atk;
        case ActionState::skill: return Ani_Skill;
        case ActionState::hit: return CoinToss() ? "hit_1" : "hit_2";
        case ActionState::evade: return CoinToss() ? "evade_1" : "evade_2";
        case ActionState::death: return "death";
        case ActionState::win: return "idle_2";
        default: return IdleAnimation;
    }
}

void ChrController::SetForcedAnimation(std::string_view state) {
    AniPlayer->speed = 1;
    AniPlayer->Play(state);
}

// Also true when the fighter is already in that state, and the clip then isn't restarted.
bool ChrController::SetAction(ActionState act, std::string_view customAniName) {
    if (IsDead()) return false;
    if (act == NowState) return true;

    SetForcedAnimation(customAniName.empty() ? GetAniName(act) : customAniName);
    NowState = act;
    if (act == ActionState::walk) leftRunTime_ = keepWalking_;
    if (act == ActionState::atk) {
        // Must follow SetForcedAnimation, which puts the speed back to 1. With 2 attacks a second
        // and a clip of 0.7 seconds the speed is 0.7 * 2 / 0.7 = 2, so the clip takes 0.35 of the
        // 0.5 seconds. Slow attackers keep the clip's own pace.
        AniPlayer->speed = std::max(1.f, AniPlayer->StateLength() * atkSpeed_ / AttackClipShare);
    }
    if (act == ActionState::death && !isPlayer_) {
        std::erase(Battle().chr_emList, this);
        if (deadRemoveDelay_ > 0) CallLater("MovePool_Char", deadRemoveDelay_, [this] { MovePool_Char(); });
    }
    return true;
}

void ChrController::OnFixedStep() {
    if (!isAiMode || holds_ > 0 || IsDead()) return;

    const bool idle = NowState == ActionState::idle;
    // Outside idle the timer runs in only about seven steps of ten, so walking or a long clip puts
    // the next attack off.
    if (idle || RandomInt(0, 100) < 70) leftAtkTime -= FrameTime::FixedStep;

    if (isPlayer_) {
        // The mage looks for a nearer enemy at each step; a monster keeps its target until that
        // Ref reads none.
        TargetNearestEnemy();
    } else if (!TargetChr) {
        TargetPlayer();
    }

    if (idle) {
        StepIdle();
    } else if (AniPlayer->IsPlaying(IdleAnimation)) {
        // Attacks and flinches end this way: their clips fall back to idle by themselves.
        NowState = ActionState::idle;
        AniPlayer->speed = 1;
    } else if (IsMoving()) {
        StepMoving();
    }
}

// With a target it stands and waits for the timer. Without one it walks, unless nobody is left to
// fight, it is locked, or a monster has no room ahead.
void ChrController::StepIdle() {
    if (TargetChr) {
        if (leftAtkTime <= 0) SetAtkNormal();
    } else if (!Opponents().empty() && !LockedMove && (isPlayer_ || Battle().RoomAhead(*this) > 0)) {
        SetAction(ActionState::walk);
    }
}

void ChrController::StepMoving() {
    if (TargetChr && leftAtkTime <= 0) return SetAtkNormal();
    if (TargetChr || Opponents().empty()) {
        SetAction(ActionState::idle);
        return;
    }

    const bool running = NowState == ActionState::run;
    float stride = FrameTime::FixedStep * moveSpeed_ * (running ? RunSpeedFactor : 1);
    // A monster waits behind the one ahead of it rather than walk into it.
    if (!isPlayer_) {
        const float room = Battle().RoomAhead(*this);
        if (room <= 0) return (void)SetAction(ActionState::idle);
        stride = std::min(stride, room);
    }
    Owner().place.offset.x += IsLeft() ? -stride : stride;
    if (running || keepWalking_ <= -1) return;
    leftRunTime_ -= FrameTime::FixedStep;
    if (leftRunTime_ <= 0) SetAction(ActionState::run);
}

const std::vector<ChrController*>& ChrController::Opponents() const {
    return isPlayer_ ? Battle().chr_emList : Battle().chr_PlayerList;
}

void ChrController::TargetNearestEnemy() {
    const Vec2 here = Position();
    const auto distanceTo = [here](const ChrController* other) { return glm::distance(here, Vec2(other->Position())); };
    for (ChrController* enemy : Battle().chr_emList) {
        // Reach is measured along x only: at x 0 with a reach of 4, an enemy at 3.9 counts and one
        // at 4 doesn't. The choice among those then goes by the full distance.
        if (enemy == TargetChr || here.x + NowAtkDist <= enemy->Position().x) continue;
        if (!TargetChr.IsAlive() || distanceTo(enemy) < distanceTo(TargetChr)) TargetChr = enemy;
    }
}

void ChrController::TargetPlayer() {
    for (ChrController* player : Battle().chr_PlayerList) {
        if (player->Position().x <= Position().x - NowAtkDist) continue;
        TargetChr = player;
        return;
    }
}

void ChrController::SetAtkNormal() {
    if (!TargetChr) {
        SetAction(ActionState::idle);
        return;
    }
    // Returns with state and timer as they are, so a later step can try again.
    if (TargetChr->HP() <= 0) return;

    AtkInfo attack = AtkInfo_List.front();
    if (isPlayer_) {
        attack.power = AppData().GetNowPlayerBaseATK(true);
        if (RandomFloat(0, 100) <= AppData().GetNowPlayerDoubleCasting()) {
            CallLater("PlayerAtkNormalDoubleShot", 0.2f, [this] { PlayerAtkNormalDoubleShot(); });
        }
    }
    SetAction(ActionState::atk);
    SetLeftAtkTime();
    ShootAtk(attack);
}

// Comes 0.2 seconds after the first shot and reads power and target afresh, so it goes to whatever
// TargetChr points at by then. Action and timer stay untouched.
void ChrController::PlayerAtkNormalDoubleShot() {
    AtkInfo attack = AtkInfo_List.front();
    attack.power = AppData().GetNowPlayerBaseATK(true);
    ShootAtk(attack);
}

void ChrController::SetAtkSkill(int skillIdx, int64_t skillPower, std::string_view customSkillAni) {
    if (!TargetChr) {
        SetAction(ActionState::idle);
        return;
    }
    // An index past the end falls back to the normal attack; it must not be negative.
    AtkInfo attack = AtkInfo_List[skillIdx < std::ssize(AtkInfo_List) ? skillIdx : 0];
    attack.power = skillPower;
    if (!attack.isAreaHit) {
        attack.power = Scaled(skillPower, 1 + AppData().GetNowPlayerTargetSkillPowerAdd() * 0.01f);
    }
    SetAction(ActionState::skill, customSkillAni);
    ShootAtk(attack);
}

void ChrController::ShootAtk(const AtkInfo& attack) {
    Battle().AddBulletObj(attack, TargetChr, *this);
}

void ChrController::StunChr() {
    if (IsDead()) return;
    if (Obj_EffStun) Obj_EffStun->SetActive(true);
    StartTask("DoCC", DoCC(1));
}

void ChrController::Knockback() {
    if (IsDead()) return;
    tween::MoveX(Owner(), Position().x + (isPlayer_ ? -3.f : 3.f), 0.1f);
    // The hold outlasts the push of 0.1 seconds, so that the fighter doesn't walk against its own
    // tween.
    StartTask("DoCC", DoCC(0.15f));
}

// Holds are counted, so that the behaviour returns when the last of several ends, in whatever order they do.
Task ChrController::DoCC(float duration) {
    ++holds_;
    co_await Seconds(duration);
    if (--holds_ == 0 && Obj_EffStun) Obj_EffStun->SetActive(false);
}

// Both ways off the field are the fighter's own tasks, which a change of fight doesn't stop half-way.
void ChrController::Withdraw() {
    Retire();
    StartTask(RT_Withdraw());
}

void ChrController::RunOff() {
    Retire();
    StartTask(RT_RunOff());
}

// Marks the fighter dead without the death clip, so that hits and AI steps pass it by. The pending
// call of one that was already dying is dropped, as it would send the fighter to the pool a second
// time.
void ChrController::Retire() {
    isAiMode = false;
    NowState = ActionState::death;
    std::erase(Battle().chr_emList, this);
    CancelCall("MovePool_Char");
}

Task ChrController::RT_Withdraw() {
    co_await NextFrame();
    MovePool_Char();
}

Task ChrController::RT_RunOff() {
    constexpr float Distance = 8, Duration = 1.6f;
    co_await NextFrame();
    // Turns it round, as the sign of scale.x is its facing; the second flip restores that for its
    // next appearance.
    Owner().scale.x *= -1;
    SetForcedAnimation(ActionState::run);
    tween::MoveX(Owner(), Position().x + Distance, Duration);
    co_await Seconds(Duration);
    Owner().scale.x *= -1;
    MovePool_Char();
}

void ChrController::MovePool_Char() {
    ++appearance_;
    StopTask("DoCC");
    // The stopped tasks never reach their own decrement, so the count is cleared by hand; a
    // leftover hold would freeze the next appearance.
    holds_ = 0;
    tween::Kill(Owner());
    tween::Kill(*AniPlayer);
    // Only after the tweens are killed, or a running one would move it again.
    Owner().place.offset = {ParkingX, OriPosY};
    AniPlayer->color = Color::White;
    SetForcedAnimation(ActionState::idle);
    Battle().MovePool_Monster(*this);
}

void ChrController::OnEventAnimationKey(const std::string& key) {
    if (key.find("dead") == std::string::npos) {
        // With a delay above 0 SetAction has already scheduled the removal, so the event counts
        // only at exactly 0.
        PlayEventSound(key, sfxClip_List);
    } else if (deadRemoveDelay_ == 0) {
        MovePool_Char();
    }
}

std::vector<ChrController*> FightersIn(const Rect& area, const std::vector<ChrController*>& fighters) {
    std::vector<ChrController*> inside;
    std::copy_if(fighters.rbegin(), fighters.rend(), std::back_inserter(inside),
                 [&area](const ChrController* fighter) { return area.Contains(fighter->Position()); });
    return inside;
}

// A fighter, the mage and every monster alike. Each fixed step it picks a target, walks up to it and attacks; every
// hit that it takes ends in SetDamage. The battle manager pools the fighters, sets their stats and switches them on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/AtkInfo.h"
#include "battle/InGameMgr.h"
#include "engine/core/Component.h"
#include "playerdata/CryptValue.h"

class Animator;

class ChrController : public Component {
public:
    enum class ActionState { idle, walk, run, atk, skill, hit, evade, death, win };

    // Points at a fighter for one appearance: once that has gone back to the pool it reads as none, also when the
    // same object is out again as another monster.
    class Ref {
    public:
        Ref(ChrController* chr = nullptr) : chr_(chr), appearance_(chr ? chr->appearance_ : 0) {}
        ChrController* Get() const { return chr_ && chr_->appearance_ == appearance_ ? chr_.Get() : nullptr; }
        operator ChrController*() const { return Get(); }
        ChrController* operator->() const { return Get(); }
        bool IsAlive() const { return Get() && !chr_->IsDead(); }

    private:
        Handle<ChrController> chr_;
        int appearance_;
    };

    int64_t HP() const { return hp_.Number(); }
    int MP() const { return mp_.Number(); }
    float Left_HP_Rate() const;
    float Left_MP_Rate() const;
    bool IsPlayer() const { return isPlayer_; }
    bool IsLeft() const { return Owner().scale.x < 0; }
    bool IsDead() const { return NowState == ActionState::death; }
    bool IsMoving() const { return NowState == ActionState::walk || NowState == ActionState::run; }
    // Fighters in use are children of the scene's root, so this is their place in the world.
    Vec3 Position() const { return Owner().LocalPosition(); }
    // Offsets from the position, mirrored with the fighter.
    Vec3 PosHeadPoint() const { return Facing(posHeadPoint_); }
    Vec3 PosBodyPoint() const { return Facing(posBodyPoint_); }
    Vec3 PosFeetPoint() const { return Facing(posFeetPoint_); }
    // Where its head, body or feet are in the world.
    Vec3 PointAt(BodyPoint point) const;
    Vec3 PosMuzzle() const { return Position() + Facing(posMuzzlePoint_) * SizeRate(); }
    const std::vector<ChrController*>& Opponents() const;
    // Above 1 for a monster that was enlarged to be a boss.
    float SizeRate() const { return Owner().scale.y / OriLocalScale.y; }

    // Set-up
    void SetPlayer(bool isPlayer) { isPlayer_ = isPlayer; }
    void SetAbility(int64_t hp, int64_t guard, int cure, int mp);
    void SetMobAbility(int64_t hp, int64_t atk, float atkSpeed, bool boss);
    void SetAtkSpeed(float attacksPerSecond);
    void SetLeftAtkTime();
    void ChangeMobAtk(int64_t atk);
    // An enlarged monster reaches further by as much as its figure grows forward, so that it keeps as far from the
    // mage as it would at its own size.
    void SetLocalScale(float rate);
    void ReInitChr();

    // The mage, after the player changed something
    void SetPlayerStaff();
    void SetPlayerRobe();
    void SetPlayerUp_ShowUpEff();
    void ResetPlayerSetHP();
    void PlayerRefreshSetHPMP();
    void ShowBuffEffect(std::string_view buffId, bool shown);

    // Actions. SetAction is false only for the dead.
    bool SetAction(ActionState act, std::string_view customAniName = {});
    std::string_view GetAniName(ActionState act) const;
    void SetForcedAnimation(ActionState act) { SetForcedAnimation(GetAniName(act)); }
    void SetForcedAnimation(std::string_view state);
    void SetAtkNormal();
    void SetAtkSkill(int skillIdx, int64_t skillPower, std::string_view customSkillAni = {});
    void SetBuffSkillAction() { SetAction(ActionState::skill); }
    void ShootAtk(const AtkInfo& attack);
    void Revive();

    // Combat. The dead ignore all of these.
    void SetDamage(int64_t power, bool soulAtk);
    void SetCure(int64_t cure, bool isHeal);
    void UseMP(int use);  // A negative use restores.
    void StunChr();
    void Knockback();

    // Leaving the field: a monster that is taken off it, and a boss that the player ran out of time against.
    void Withdraw();
    void RunOff();
    void MovePool_Char();

    std::vector<Object*> Equip_MobSouls;
    Animator* AniPlayer = nullptr;
    ActionState NowState = ActionState::idle;
    std::string Ani_Atk = "skill_1";
    std::string Ani_Skill = "skill_2";

    AppDefines::Crypt_Long hp_, SetHp;
    AppDefines::Crypt_Int mp_, SetMP;
    AppDefines::Crypt_Long guard_;
    int cure_ = 0;
    float atkSpeed_ = 5;   // Attacks a second.
    float moveSpeed_ = 1;  // World units a second; three times that at a run.
    float atkDist_ = 4;
    float NowAtkDist = 0;
    float keepWalking_ = 4;             // Seconds before it breaks into a run; -1 for never.
    float deadRemoveDelay_ = 2;         // With 0 it lies until its animation's "dead" event.
    std::vector<AtkInfo> AtkInfo_List;  // The normal attack first; skills pick theirs by index.
    float leftAtkTime = 5;

    Vec3 posHeadPoint_{0}, posBodyPoint_{0}, posFeetPoint_{0};
    Vec3 posMuzzlePoint_{0};  // Where projectiles leave.
    float posFront_ = 0;      // How far the figure reaches ahead of its position at its own size.
    Vec2 OriLocalScale{1, 1};
    float OriPosY = 0;
    std::vector<std::string> sfxClip_List;

    Ref TargetChr;
    bool isAiMode = false;
    bool AutoAtk = true;  // Varies each attack interval by a tenth.
    bool LockedMove = false;
    bool isBoss = false;
    // The fight it came out in, which decides what its hits and its fall pay: the battle switches fights before the
    // field is cleared.
    InGameMgr::GameMode metInMode = InGameMgr::GameMode::Stage;

    Object* Obj_revive = nullptr;
    Object* Obj_EffStun = nullptr;
    Object* TR_RootPlayerUpEff = nullptr;
    Object* TR_RootSkillBuffEff = nullptr;
    Object *Obj_EffRobe5 = nullptr, *Obj_EffRobe6 = nullptr, *Obj_EffRobe7 = nullptr;

private:
    struct Hit;

    void OnCreated() override;
    void OnFirstRun() override;
    void OnFixedStep() override;
    void OnEventAnimationKey(const std::string& key);

    Vec3 Facing(Vec3 offset) const { return {IsLeft() ? -offset.x : offset.x, offset.y, offset.z}; }
    bool IsMidAction() const;
    void ResetReach();
    void TargetNearestEnemy();
    void TargetPlayer();
    void StepMoving();
    void StepIdle();
    void PlayerAtkNormalDoubleShot();
    Task DoCC(float duration);
    void Retire();
    Task RT_Withdraw();
    Task RT_RunOff();

    // Each is false when the hit ends there, avoided or absorbed.
    bool ResolveOnMonster(Hit& hit, bool soulAtk);
    bool PassStageDefence(Hit& hit);
    bool ResolveOnPlayer(Hit& hit);
    void ApplyDamage(const Hit& hit);
    void TallyOnDevilKing(const Hit& hit);
    void Survive(const Hit& hit);
    bool ExchangeMPForHP(const Hit& hit);
    void Report(const Hit& hit, int64_t realDmg);
    void FlashStruck();
    void Bump();

    bool isPlayer_ = false;
    float leftRunTime_ = 4;
    int appearance_ = 0;
    int holds_ = 0;  // Stuns and knock-backs under way.
};

// Those of the fighters that stand strictly inside the area, last first. A copy, since a kill changes the battle's
// list.
std::vector<ChrController*> FightersIn(const Rect& area, const std::vector<ChrController*>& fighters);

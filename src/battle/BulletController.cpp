/*
 * Plays out one attack as timed phases: sound, effect, projectile and hit, each run at once or by
 * a delayed call. SetInfo copies the attack into nowAtkInfo, which the phases share. Effect,
 * launch and hit first ask KeepOrDrop, which cancels the attack when its target is gone, and the
 * hit empties nowAtkInfo before it deals damage.
 */
#include "battle/BulletController.h"

#include <algorithm>

#include "battle/InGameMgr.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "playerdata/AppDataMgr.h"
#include "shell/AudioMgr.h"

namespace {

// The least time a shot stays active before Afterlife is added: a longest delay of 0.5 seconds
// gives 2.4 in all, and one of 3 gives 3.4.
constexpr float ShortestLife = 2;
constexpr float Afterlife = 0.4f;

void ShowHitEffect(const AtkInfo& attack, const ChrController& victim) {
    Battle().AddEffectObj(attack.hitEffObj, victim.PointAt(attack.hitEffPoint), false);
}

// Lays an effect that is aimed to the right along a direction, without turning it upside down.
void Aim(Object& effect, Vec2 direction) {
    // A leftward direction is mirrored and then turned by the angle that remains, which stays
    // within 90 degrees either way. For (-1, 1) the scale is -1 and the rotation -45.
    const float side = direction.x < 0 ? -1 : 1;
    effect.scale.x = side;
    effect.rotation = std::atan2(direction.y * side, direction.x * side) * 180 / Pi;
}

}  // namespace

void BulletController::SetInfo(const AtkInfo& atkInfo, ChrController* target, ChrController& shootChr) {
    nowAtkInfo = atkInfo;
    TargetChr = target;
    ShooterChr = &shootChr;
    SetActive(true);

    float endTime = ShortestLife;
    const auto schedule = [&](std::string_view name, float delay, void (BulletController::*phase)()) {
        // A phase without delay runs right here, inside SetInfo, so the fields above must be set
        // already. The calls below are also in playing order: a hit scheduled first with no delay
        // would empty the attack before its effect and projectile had started.
        if (delay <= 0) return (this->*phase)();
        endTime = std::max(endTime, delay);
        CallLater(name, delay, [this, phase] { (this->*phase)(); });
    };
    if (!atkInfo.atkSFX.empty())
        schedule("PlaySFX_AtkInvoke", atkInfo.DelayAtkSFX, &BulletController::PlaySFX_AtkInvoke);
    if (!atkInfo.atkEffObj.empty()) schedule("AtkEffInvoke", atkInfo.DelayAtkEff, &BulletController::AtkEffInvoke);
    if (!atkInfo.projectile.empty()) schedule("Launch", atkInfo.projectileDelay, &BulletController::LaunchProjectile);
    // NoDelay is left out here because AtkHitInvoke plays that sound itself, together with the
    // hit.
    if (!atkInfo.hitSFX.empty() && atkInfo.DelayHitSFX > AtkInfo::NoDelay) {
        schedule("PlaySFX_HitInvoke", atkInfo.DelayHitSFX, &BulletController::PlaySFX_HitInvoke);
    }
    if (atkInfo.DelayHit > AtkInfo::NoDelay)
        schedule("AtkHitInvoke", atkInfo.DelayHit, &BulletController::AtkHitInvoke);
    CallLater("BulletDisable", endTime + Afterlife, [this] { SetActive(false); });
}

void BulletController::PlaySFX_AtkInvoke() {
    if (IsUnderWay()) PlaySFX(nowAtkInfo->atkSFX);
}

void BulletController::PlaySFX_HitInvoke() {
    if (IsUnderWay()) PlaySFX(nowAtkInfo->hitSFX);
}

bool BulletController::KeepOrDrop() {
    // Dropping the attack is final: once it is reset, a later effect, launch or hit finds nothing
    // to do.
    if (!IsUnderWay() || !TargetChr) nowAtkInfo.reset();
    return nowAtkInfo.has_value();
}

void BulletController::AtkEffInvoke() {
    if (!KeepOrDrop()) return;
    const BodyPoint point = nowAtkInfo->atkEffPoint;
    // Relies on the order of BodyPoint, where the shooter's points come before targetHead and the
    // target's from there on.
    const ChrController* anchor = point >= BodyPoint::targetHead ? TargetChr : ShooterChr;
    Battle().AddEffectObj(nowAtkInfo->atkEffObj, anchor->PointAt(point), ShooterChr->IsLeft());
}

void BulletController::LaunchProjectile() {
    if (!KeepOrDrop()) return;
    const std::string rig = "effects/" + nowAtkInfo->projectile;
    // Without a rig nothing is seen to fly, but the hit is scheduled separately and still lands.
    if (!Animator::RigExists(rig)) return;
    Ani_Projectile->SetRig(rig);

    const Vec2 from = ShooterChr->PosMuzzle();
    // The end point is kept inside the lambda and follows the target while there is one; if the
    // target goes in mid-flight, the projectile heads for the last place known.
    auto fly = [this, from, to = from, arc = nowAtkInfo->projectileArc](float progress) mutable {
        if (TargetChr) to = TargetChr->PointAt(BodyPoint::targetBody);
        Object& projectile = Ani_Projectile->Owner();
        // The bow is zero at both ends and highest halfway: an arc of 2 gives 4 * 2 * 0.5 * 0.5 =
        // 2. The line below uses its slope, so the projectile points up at first, level at the
        // middle and down at the end.
        projectile.place.offset = Lerp(from, to, progress) + Vec2(0, 4 * arc * progress * (1 - progress));
        Aim(projectile, to - from + Vec2(0, 4 * arc * (1 - 2 * progress)));
    };
    // Places the projectile at the muzzle before it is shown, so it does not appear for a moment
    // where the last one ended.
    fly(0);
    Ani_Projectile->SetActive(true);
    // The flight fills the time between launch and hit, so both end together: a hit at 0.8 and a
    // launch at 0.3 give 0.5 seconds.
    tween::Progress(*this, nowAtkInfo->DelayHit - nowAtkInfo->projectileDelay, fly)
        .With(Ease::Linear)
        .OnComplete([this] { Ani_Projectile->SetActive(false); });
}

void BulletController::AtkHitInvoke() {
    if (!KeepOrDrop()) return;
    // Takes the attack out of the member first, so it cannot land twice and the local copy holds
    // whatever the damage sets off.
    const AtkInfo attack = *std::exchange(nowAtkInfo, std::nullopt);
    if (attack.DelayHitSFX == AtkInfo::NoDelay) PlaySFX(attack.hitSFX);
    if (attack.isAreaHit) {
        HitArea(attack);
    } else {
        HitTarget(attack);
    }
}

void BulletController::HitArea(const AtkInfo& attack) {
    // An effect shown on the shooter still strikes around the target, at its body.
    const BodyPoint center = attack.atkEffPoint >= BodyPoint::targetHead ? attack.atkEffPoint : BodyPoint::targetBody;
    const Rect area = Rect::Around(TargetChr->PointAt(center), attack.AreaHitSize);
    for (ChrController* victim : FightersIn(area, ShooterChr->Opponents())) {
        ShowHitEffect(attack, *victim);
        victim->SetDamage(attack.power, false);
        if (attack.Shows("thunder_storm")) {
            victim->StunChr();
        } else if (attack.Shows("fire_storm") && Battle().InStage() && !victim->isBoss) {
            victim->Knockback();
        }
    }
    Battle().HitAreaCameraEffect();
}

void BulletController::HitTarget(const AtkInfo& attack) {
    ShowHitEffect(attack, *TargetChr);
    const bool byMage = ShooterChr->IsPlayer();
    int64_t damage = attack.power;
    // The player's boss defence softens blows from bosses, and from any opponent outside a stage.
    // A defence of 0.25 turns a power of 1000 into 750.
    if (!byMage && (ShooterChr->isBoss || !Battle().InStage())) {
        const auto power = static_cast<float>(attack.power);
        damage = Cut(power - AppData().GetNowPlayerBossDefense() * power);
    }
    TargetChr->SetDamage(damage, false);
    if (byMage && !attack.Shows("dart")) Battle().HitCameraEffect();
}

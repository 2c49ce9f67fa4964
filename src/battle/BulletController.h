// One shot: plays an attack's sounds and effects at their times, flies its projectile and deals its damage. A shot
// whose shooter has died, or whose target has left the field, does nothing more. Its object hides itself when spent.
#pragma once

#include <optional>

#include "battle/ChrController.h"

class BulletController : public Component {
public:
    void SetInfo(const AtkInfo& atkInfo, ChrController* target, ChrController& shootChr);

    Animator* Ani_Projectile = nullptr;  // On a hidden child.

private:
    void PlaySFX_AtkInvoke();
    void AtkEffInvoke();
    void LaunchProjectile();
    void PlaySFX_HitInvoke();
    void AtkHitInvoke();

    bool IsUnderWay() const { return nowAtkInfo && ShooterChr.IsAlive(); }
    bool KeepOrDrop();
    void HitArea(const AtkInfo& attack);
    void HitTarget(const AtkInfo& attack);

    ChrController::Ref ShooterChr, TargetChr;
    std::optional<AtkInfo> nowAtkInfo;
};

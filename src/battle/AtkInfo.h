// One attack of a character: what it shows and sounds like, when it lands and whom it strikes. Every shot works on its
// own copy. Effects and sounds are names, empty for none; delays are seconds from the start of the attack.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

// An amount times a factor, in single precision and cut to a whole number, as all of the battle's arithmetic is.
inline int64_t Scaled(int64_t amount, float factor) {
    return Cut(static_cast<float>(amount) * factor);
}

enum class BodyPoint { myHead, myBody, myFeet, targetHead, targetBody, targetFeet };

struct AtkInfo {
    // As `DelayHit`: the shot never hits. As `DelayHitSFX`: the sound comes with the hit.
    static constexpr float NoDelay = -1;

    int64_t power = 1;

    std::string atkEffObj;
    float DelayAtkEff = 0;
    BodyPoint atkEffPoint = BodyPoint::myBody;
    std::string atkSFX;
    float DelayAtkSFX = 0;

    // Leaves the shooter after its delay and reaches the target's body with the hit.
    std::string projectile;
    float projectileDelay = 0;
    float projectileArc = 0;  // How high its path bows, in world units.

    float DelayHit = NoDelay;
    std::string hitEffObj;
    BodyPoint hitEffPoint = BodyPoint::targetBody;
    std::string hitSFX;
    float DelayHitSFX = 0;

    bool isAreaHit = false;
    Vec2 AreaHitSize{0, 0};

    // A few attacks do more than damage, and are known by their effect.
    bool Shows(std::string_view effect) const { return atkEffObj == effect || projectile == effect; }
};

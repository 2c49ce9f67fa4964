// Ends an effect when its animation has played, and plays the sounds that the animation asks for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class Animator;

class ObjAniEventMgr : public Component {
public:
    std::vector<std::string> sfxClip_List;
    bool UseAutoDestroy = true;  // Otherwise the object is hidden, which returns it to its pool.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { CancelAllCalls(); }
    void End();

    Animator* animator_ = nullptr;
};

// The key "snd_2" plays the third clip. Any other key, or a number without a clip, plays nothing.
void PlayEventSound(std::string_view key, const std::vector<std::string>& clips);

// Both make a hidden child named like the effect, drawn over the fighters. It is empty when there is no such effect.
// The first plays each time it is shown and then hides itself; the second runs for as long as it is shown.
Object& AddOneShotEffect(Object& parent, const std::string& effect);
Object& AddLastingEffect(Object& parent, const std::string& effect);

inline constexpr int EffectLayer = 10;

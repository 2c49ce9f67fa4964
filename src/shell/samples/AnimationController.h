// Plays the "appear" state of several animated objects, each after its own delay, and then removes itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class AnimationController : public Component {
public:
    struct Animation {
        Object* animationObject = nullptr;  // Carries an Animator.
        float delay = 0;
    };

    void InitObj();

    std::vector<Animation> animations;
    bool AutoDestroy = true;
    bool NotAutoDisable = false;  // Stays shown at the end, when it is not destroyed.

private:
    void OnFirstRun() override { InitObj(); }
    void OnEnabled() override;
    Task DelayPlay(Animation animation, bool endsLast);
    Task Disappear(Object* shown, bool endsLast);
};

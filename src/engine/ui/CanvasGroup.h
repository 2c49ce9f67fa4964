// Opacity and interactivity of a whole subtree. A group that is wholly clear lets the pointer through.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasEffect.h"

class CanvasGroup final : public CanvasEffect {
public:
    void Apply(Painter& painter, const Rect& rect) override;

    float alpha = 1;
    bool interactable = true;  // false: its controls still catch presses, and ignore them
};

namespace tween {
inline Tween& Fade(CanvasGroup& group, float alpha, float seconds) {
    return Field(group, group.alpha, alpha, seconds);
}
}  // namespace tween

// Flies its object to a place each time it is shown. The reward icons are pooled objects with one of these.
#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "shell/widgets/Showable.h"

class Ctr_MoveTweenObj : public Showable {
public:
    void DoMoveObj(Object& target);
    void DoMoveObj(float x, float y, float z);
    // A hidden object is shown, which starts the move.
    void DoMoveObj();

    Curve moveCurve;
    // The flight takes a random time between the two; with isSpeedBase they are speeds.
    float MoveTime = 1, MoveTimeMax = 1;
    float MoveStartDelay = 0;
    Handle<Object> TR_MoveTarget;  // when set, where it is replaces MovePos
    Vec3 MovePos{0};
    bool isSpeedBase = false;
    bool ignoreTimescale = false;
    std::function<void()> Event_StartMove, Event_EndMove;

private:
    void OnShown() override;
};

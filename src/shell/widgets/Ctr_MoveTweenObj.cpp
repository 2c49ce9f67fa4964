/*
 * Starts a tween towards a target object or a fixed point, with the place and the duration worked
 * out anew at each start.
 */
#include "shell/widgets/Ctr_MoveTweenObj.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "shell/widgets/Raise.h"

void Ctr_MoveTweenObj::DoMoveObj(Object& target) {
    TR_MoveTarget = &target;
    DoMoveObj();
}

void Ctr_MoveTweenObj::DoMoveObj(float x, float y, float z) {
    TR_MoveTarget = nullptr;
    MovePos = {x, y, z};
    DoMoveObj();
}

void Ctr_MoveTweenObj::DoMoveObj() {
    // Showing a hidden object reaches OnShown through its enabling; one that is already active
    // gets no such call, so it is made here.
    IsActive() ? OnShown() : SetActive(true);
}

void Ctr_MoveTweenObj::OnShown() {
    if (TR_MoveTarget) MovePos = TR_MoveTarget->Position();
    float seconds = Engine::Current().looksRandom.Float(MoveTime, MoveTimeMax);
    // The drawn number is a speed here: 300 units at 600 a second take 0.5 seconds. Depth doesn't
    // count towards the distance.
    if (isSpeedBase && seconds > 0) seconds = glm::distance(Vec2(Owner().Position()), Vec2(MovePos)) / seconds;

    tween::Move(Owner(), MovePos, seconds)
        .With(moveCurve)
        .After(std::max(MoveStartDelay, 0.f))
        .OnRealTime(ignoreTimescale)
        .OnStart([this] { Raise(Event_StartMove); })
        .OnComplete([this] { Raise(Event_EndMove); });
}

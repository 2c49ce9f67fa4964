/*
 * Starts one task per animation, which waits out its delay, plays the state, waits for its length
 * and hides the object. InitObj marks in advance the one that will end last, and that task alone
 * closes the controller.
 */
#include "shell/samples/AnimationController.h"

#include "engine/anim/Animator.h"

void AnimationController::OnEnabled() {
    if (HasFirstRun()) InitObj();
}

void AnimationController::InitObj() {
    // The end is length plus delay: 1.0 s after a delay of 0.5 ends at 1.5, before 0.8 s after a
    // delay of 1.0, which ends at 1.8.
    const auto maxAnimation = std::ranges::max_element(animations, {}, [](const Animation& animation) {
        return animation.animationObject->Get<Animator>().StateLength() + animation.delay;
    });
    // Addresses are compared, so exactly one entry is the last even when two end together. With an
    // empty list the loop does not run and the end iterator is not followed.
    for (const Animation& animation : animations) StartTask(DelayPlay(animation, &animation == &*maxAnimation));
}

// The entry is taken by value, so the task keeps its own copy while it waits, whatever happens to
// the list.
Task AnimationController::DelayPlay(Animation animation, bool endsLast) {
    Object* object = animation.animationObject;
    if (animation.delay > 0) {
        object->SetActive(false);
        co_await Seconds(animation.delay);
    }
    object->SetActive(true);
    object->Get<Animator>().Play("appear");
    co_await Disappear(object, endsLast);
}

Task AnimationController::Disappear(Object* shown, bool endsLast) {
    co_await Seconds(shown->Get<Animator>().StateLength());
    shown->SetActive(false);
    if (!endsLast) co_return;
    // AutoDestroy goes first, so NotAutoDisable matters only without it. A controller that is
    // switched off plays again when it is next enabled.
    if (AutoDestroy) {
        Owner().Destroy();
    } else if (!NotAutoDisable) {
        SetActive(false);
    }
}

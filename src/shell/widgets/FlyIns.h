// The icons that a reward sends flying to its counter. They are the hidden children of one of the frame's pools;
// once shown, each flies by itself (Ctr_MoveTweenObj) and hides itself on arrival, which frees it again.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"

// Shows up to `count` free icons of the pool, lowest index first, and skips the rest when the pool runs out. `place`
// sets each icon up just before it shows; `gap()` is the wait before the next, on whichever clock the screen needs.
template <class Place, class Gap>
Task ReleaseFlyIns(Object* pool, int count, Place place, Gap gap) {
    for (int i = 0; i < pool->ChildCount() && count > 0; ++i) {
        Object& icon = pool->Child(i);
        if (icon.IsActive()) continue;  // still flying
        place(icon);
        icon.SetActive(true);
        --count;
        co_await gap();
    }
}

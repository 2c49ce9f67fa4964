// Repeats a step while a button is held: once at the press, again after a pause, and then twenty times a second.
//
//     void Row::BtnClick() {
//         HoldRepeat::Of(*this).Begin({.step = [this] { return Buy(); }, .release = [this] { BtnClickEnd(); }});
//     }
//     void Row::BtnClickEnd() { HoldRepeat::Of(*this).End(); ... }
#pragma once

#include <functional>

#include "engine/core/Component.h"

class HoldRepeat final : public Component {
public:
    struct Hold {
        // False when it can't go on, for a shortfall or a maximum.
        std::function<bool()> step;
        // The button's release handler. It is called when the hold stops by itself, or its object is hidden.
        std::function<void()> release;
        // May be absent. Asked after the wait that follows each step, even if the button is up by then; true stops.
        std::function<bool()> stopsAfterWait;
        bool realTime = false;  // of the short wait; the first pause is always in real time
    };

    // The one on a component's object, added on first use.
    static HoldRepeat& Of(const Component& component);

    // Does nothing while held.
    void Begin(Hold hold);
    void End() { held_ = false; }
    bool IsHeld() const { return held_; }

private:
    void OnDisabled() override;
    Task Repeat();
    bool StopsAfterWait();
    void Stop();

    Hold hold_;
    bool held_ = false;
    bool waiting_ = false;
};

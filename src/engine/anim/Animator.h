// Plays the named states of a rig: a character's cut-out parts, or an effect's sprites and particles (docs/art.md).
// A frame only moves a clock and raises events; poses and particles are worked out when drawn. It draws in the world
// and on the canvas alike, with the rig's origin on its object. Each time it is enabled it starts the rig's first
// state afresh, so a pooled effect replays by being activated.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Drawable.h"

struct Rig;
struct RigState;

class Animator : public Drawable {
public:
    Animator() = default;
    // Rigs are named "characters/<id>" and "effects/<name>".
    explicit Animator(std::string_view rigName) { SetRig(rigName); }

    static bool RigExists(std::string_view rigName);
    // Throws when there is no such rig.
    void SetRig(std::string_view rigName);

    // Starts a state from its beginning, with a short blend from the present pose. An unknown state is logged.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const;
    bool IsPlaying(std::string_view state) const { return StateName() == state; }
    const std::string& StateName() const;
    float StateLength() const;  // seconds
    float StateTime() const { return time_; }
    // Lets time pass: raises events, loops, and falls into the next state.
    void Advance(float seconds);

    // A hidden part hides the parts attached to it. Unknown ids are ignored.
    void ShowPart(std::string_view id, bool shown);
    // Where a part's pivot is now, in art units from the rig's origin.
    Vec2 PartPosition(std::string_view id) const;
    // Keeps a child object on a part, `offset` art units from its pivot, whenever the rig is drawn.
    void Attach(Object& child, std::string_view partId, Vec2 offset = Vec2(0));
    // The box round the parts at rest, in art units from the rig's origin.
    Rect Bounds() const;

    void Draw(Painter& painter) override;

    std::function<void(const std::string& key)> onEvent;
    float speed = 1;
    bool realTime = false;  // goes on at time scale 0

protected:
    void OnEnabled() override;

private:
    const Rig* rig_ = nullptr;
    const RigState* state_ = nullptr;
    float time_ = 0;
};

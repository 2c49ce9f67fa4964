// Plays the named states of a rig: a character's cut-out parts, or an effect's sprites and particles (docs/art.md).
// A frame only moves a clock and raises events; poses and particles are worked out when drawn. It draws in the world
// and on the canvas alike, with the rig's origin on its object. Hiding it rewinds it to the rig's first state, so
// a pooled effect replays by being activated.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Drawable.h"

struct Pose;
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
    // The rig must outlive the animator.
    void SetRig(const Rig& rig);

    // Starts a state from its beginning, with a short blend from the present pose. An unknown state is logged.
    void Play(std::string_view state);
    bool HasState(std::string_view state) const;
    bool IsPlaying(std::string_view state) const { return StateName() == state; }
    const std::string& StateName() const;
    float StateLength() const;  // seconds
    // Seconds since the state began, through all its loops.
    float StateTime() const { return float(time_); }
    // Lets time pass: raises events, loops, and falls into the next state.
    void Advance(float seconds);

    // A hidden part hides the parts attached to it. Unknown ids are ignored.
    void ShowPart(std::string_view id, bool shown);
    // False for a hidden part, and for one that the rig lacks.
    bool IsPartShown(std::string_view id) const;
    // Where a part's pivot is now, in art units from the rig's origin.
    Vec2 PartPosition(std::string_view id) const;
    // Keeps a child object on a part, `offset` art units from its pivot, whenever the rig is drawn.
    void Attach(Object& child, std::string_view partId, Vec2 offset = Vec2(0));
    // The box round the parts at rest, in art units from the rig's origin.
    Rect Bounds() const;
    // The same round the parts as they are posed now, a weapon's swing and all.
    Rect PosedBounds() const;

    void Draw(Painter& painter) override;

    std::function<void(const std::string& key)> onEvent;
    float speed = 1;
    bool realTime = false;  // goes on at time scale 0

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimatorClock;

    struct Attachment {
        Handle<Object> object;
        int part;
        Vec2 offset;
    };

    // A part as it is drawn now, relative to the rig's origin.
    struct Placed {
        Affine transform;
        float alpha;
        bool shown;
    };

    void Start(const RigState& state);
    void Rewind();
    bool RaiseEvents(double from, double to);
    Pose BlendedPose(int part) const;
    std::vector<Placed> PlaceParts() const;
    // Round the shown parts that cover what lies behind them (not those that add light), each placed by `transforms`.
    Rect BoxAround(const std::vector<Affine>& transforms, const std::vector<bool>& shown) const;
    Vec2 OriginAt(int part, double time) const;
    void DrawParts(Painter& painter, const std::vector<Placed>& placed) const;
    void DrawEmitters(Painter& painter, const std::vector<Placed>& placed, bool behind) const;

    const Rig* rig_ = nullptr;
    const RigState* state_ = nullptr;
    double time_ = 0;
    const RigState* blendState_ = nullptr;  // the state that it is blending out of, frozen at blendTime_
    double blendTime_ = 0;
    unsigned starts_ = 0;  // shows that an event's handler has changed the state
    std::uint64_t seed_ = 0;
    bool onClock_ = false;
    std::vector<bool> hidden_;
    std::vector<Attachment> attachments_;
};

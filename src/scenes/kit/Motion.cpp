#include "scenes/kit/Motion.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/draw/Painter.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasEffect.h"
#include "shell/widgets/EventRelays.h"

namespace kit {

namespace {

class Motion final : public CanvasEffect {
public:
    Motion(std::function<Pose(float)> poseAt, Clock clock) : poseAt_(std::move(poseAt)), clock_(clock) {}

    void Apply(Painter& painter, const Rect&) override {
        const Pose pose = poseAt_(static_cast<float>(Now() - shownAt_));
        painter.state.transform = painter.state.transform * Affine::From(pose.offset, pose.degrees, pose.scale);
        painter.state.opacity *= std::clamp(pose.opacity, 0.f, 1.f);
    }

private:
    void OnEnabled() override { shownAt_ = Now(); }
    double Now() const { return clock_ == Clock::Real ? Engine::Current().time.real : Engine::Current().time.game; }

    std::function<Pose(float)> poseAt_;
    Clock clock_;
    double shownAt_ = 0;
};

class RealTimeHider final : public Component {
public:
    explicit RealTimeHider(float seconds) : seconds_(seconds) {}

private:
    void OnEnabled() override { StartTask(HideLater()); }
    Task HideLater() {
        co_await RealSeconds(seconds_);
        SetActive(false);
    }

    float seconds_;
};

class Confine final : public CanvasEffect {
public:
    Confine(const Object& room, std::function<Vec2()> extent) : room_(room), extent_(std::move(extent)) {}

    void Apply(Painter& painter, const Rect& rect) override {
        const Vec2 size = extent_ ? extent_() : rect.Size();
        const Rect bounds = painter.state.transform.BoundsOf(Rect::Around(rect.Center(), size));
        const Rect room = room_.GlobalRect();
        const Vec2 shift{Inward(bounds.x, bounds.width, room.x, room.width),
                         Inward(bounds.y, bounds.height, room.y, room.height)};
        painter.state.transform = Affine::From(shift) * painter.state.transform;
    }

private:
    // Along one axis; what is larger than the room is centred on it.
    static float Inward(float low, float length, float roomLow, float roomLength) {
        if (length >= roomLength) return roomLow + (roomLength - length) / 2 - low;
        return std::max(roomLow - low, 0.f) - std::max(low + length - (roomLow + roomLength), 0.f);
    }

    const Object& room_;
    std::function<Vec2()> extent_;
};

class Unstacker final : public Component {
public:
    Unstacker(const Object& room, std::function<Vec2()> extent, float line, float rise, const Object* keepClearOf,
              const Object* fellows)
        : room_(room),
          extent_(std::move(extent)),
          line_(line),
          rise_(rise),
          keepClearOf_(keepClearOf),
          fellows_(fellows) {}

private:
    static constexpr int MostSteps = 3;  // to each side

    // Another number showing, where it stands and how wide it is.
    struct Fellow {
        Vec2 at;
        float width;
    };

    // What a place is tested against, taken once: a number tries up to 28 places beside as many others.
    struct Surroundings {
        Rect room;
        Vec2 extent;
        std::vector<Fellow> fellows;
        std::vector<Rect> clearOf;  // the boxes of what it keeps clear of that show
    };

    // Beside the siblings still showing, or the things to keep clear of, that it would cross, one step to the right,
    // one to the left, and on, until it crosses none. It keeps to its height; only a full row sends it up, above the
    // others' rise, and where the room has no space up there, a line or more down.
    void OnEnabled() override {
        const Surroundings around = Survey();
        const Vec2 given = InRoom(around, Vec2(Owner().Position()));
        const float step = around.extent.x + Gap();
        for (const float height : {given.y, given.y + rise_ + line_, given.y - line_, given.y - 2 * line_}) {
            for (int k = 0; k <= 2 * MostSteps; ++k) {
                const int side = (k + 1) / 2 * (k % 2 == 1 ? 1 : -1);
                const Vec2 at = InRoom(around, {given.x + static_cast<float>(side) * step, height});
                if (!Crosses(around, at)) return Owner().SetPosition(at);
            }
        }
        Owner().SetPosition(given);
    }

    Surroundings Survey() const {
        Surroundings around{room_.GlobalRect(), extent_(), {}, {}};
        GatherFellows(*Owner().Parent(), around.fellows);
        if (fellows_) GatherFellows(*fellows_, around.fellows);
        if (keepClearOf_) {
            for (const Object* thing : keepClearOf_->Children()) {
                if (thing->IsActive())
                    around.clearOf.push_back(Rect::Around(Vec2(thing->Position()), thing->place.size));
            }
        }
        return around;
    }

    void GatherFellows(const Object& pool, std::vector<Fellow>& fellows) const {
        for (const Object* sibling : pool.Children()) {
            const Unstacker* other = sibling->Find<Unstacker>();
            if (sibling != &Owner() && sibling->IsActive() && other) {
                fellows.push_back({Vec2(sibling->Position()), other->extent_().x});
            }
        }
    }

    float Gap() const { return line_ / 4; }

    // Where the room lets it be drawn: this and its siblings are compared there.
    static Vec2 InRoom(const Surroundings& around, Vec2 at) {
        const Vec2 half = glm::min(around.extent, around.room.Size()) / 2.f;
        return glm::clamp(at, around.room.Min() + half, around.room.Max() - half);
    }

    // Every number rises as far, and those shown earlier are ahead on the way: this one stays clear of another that it
    // stands beside, or that it starts a line below, or a line above the top of its rise. Of what it keeps clear of,
    // its text stays clear all the way up.
    bool Crosses(const Surroundings& around, Vec2 at) const {
        const float width = around.extent.x;
        const bool crossesFellow = std::ranges::any_of(around.fellows, [&](const Fellow& other) {
            const bool beside = std::abs(at.x - other.at.x) >= (width + other.width) / 2 + Gap();
            const bool below = at.y <= other.at.y - line_, above = at.y >= other.at.y + rise_ + line_;
            return !beside && !below && !above;
        });
        if (crossesFellow || around.clearOf.empty()) return crossesFellow;
        const float textHalf = around.extent.y / 2 - rise_;
        const Rect way =
            Rect::Between({at.x - width / 2, at.y - textHalf}, {at.x + width / 2, at.y + rise_ + textHalf});
        return std::ranges::any_of(around.clearOf, [&way](const Rect& box) {
            return way.x < box.Max().x && box.x < way.Max().x && way.y < box.Max().y && box.y < way.Max().y;
        });
    }

    const Object& room_;
    std::function<Vec2()> extent_;
    float line_;
    float rise_;
    const Object* keepClearOf_;
    const Object* fellows_;
};

// From 0 to 1 and back.
float Swing(float seconds, float period) {
    return 0.5f - 0.5f * std::cos(2 * Pi * seconds / period);
}

float Progress(Ease ease, float seconds, float duration) {
    return seconds >= duration ? 1 : Eased(ease, std::max(seconds, 0.f) / duration);
}

}  // namespace

Object& Animate(Node node, std::function<Pose(float)> poseAt, Clock clock) {
    return node->Add<Motion>(std::move(poseAt), clock).Owner();
}

Object& Pulse(Node node, float amount, float period) {
    return Animate(node, [=](float t) { return Pose{.scale = Vec2(1 + amount * Swing(t, period))}; });
}

Object& Bob(Node node, Vec2 reach, float period) {
    return Animate(node, [=](float t) { return Pose{.offset = reach * Swing(t, period)}; });
}

Object& Blink(Node node, float faintest, float period) {
    return Animate(node, [=](float t) { return Pose{.opacity = Lerp(1.f, faintest, Swing(t, period))}; });
}

Object& Spin(Node node, float degreesPerSecond) {
    return Animate(node, [=](float t) { return Pose{.degrees = std::fmod(t * degreesPerSecond, 360.f)}; });
}

Object& PopIn(Node node, float fromScale, float seconds) {
    return Animate(node, [=](float t) {
        return Pose{.scale = Vec2(Lerp(fromScale, 1.f, Progress(Ease::OutBack, t, seconds))),
                    .opacity = Progress(Ease::OutQuad, t, seconds / 3)};
    });
}

Object& FadeIn(Node node, float seconds) {
    return Animate(node, [=](float t) { return Pose{.opacity = Progress(Ease::OutQuad, t, seconds)}; });
}

Object& SlideIn(Node node, Vec2 from, float seconds) {
    return Animate(node, [=](float t) {
        const float progress = Progress(Ease::OutCubic, t, seconds);
        return Pose{.offset = from * (1 - progress), .opacity = progress};
    });
}

Object& HideAfter(Node node, float seconds, Clock clock) {
    if (clock == Clock::Real) return node->Add<RealTimeHider>(seconds).Owner();
    return node->Add<AutoDisable_N_AniEvent>(seconds).Owner();
}

Object& FloatAway(Node node, float rise, float seconds, Clock clock) {
    const auto poseAt = [=](float t) {
        return Pose{.offset = {0, rise * Progress(Ease::OutCubic, t, seconds)},
                    .scale = Vec2(Lerp(0.5f, 1.f, Progress(Ease::OutBack, t, seconds / 5))),
                    .opacity = 1 - Progress(Ease::InQuad, t - seconds * 0.6f, seconds * 0.4f)};
    };
    return HideAfter(Animate(node, poseAt, clock), seconds, clock);
}

Object& KeepWithin(Node node, const Object& room, std::function<Vec2()> extent) {
    return node->Add<Confine>(room, std::move(extent)).Owner();
}

Object& Unstack(Node node, const Object& room, std::function<Vec2()> extent, float line, float rise,
                const Object* keepClearOf, const Object* fellows) {
    return node->Add<Unstacker>(room, std::move(extent), line, rise, keepClearOf, fellows).Owner();
}

}  // namespace kit

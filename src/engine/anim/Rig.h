// What an Animator plays: a tree of parts, the keyframed states that move them, and particle emitters. Rigs never
// change once read, and all animators of one name share one. docs/art.md describes the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ArtReader.h"
#include "engine/anim/Emitter.h"
#include "engine/anim/Keyframes.h"

// A part's place relative to its parent.
struct Pose {
    static Pose Mix(const Pose& from, const Pose& to, float t);
    Affine ToParent() const { return Affine::From(position, rotation, scale); }

    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    float alpha = 1;
};

struct RigPart {
    std::string id;
    int parent = -1;
    int track = 0;  // index into each state's tracks
    Pose rest;
    std::vector<const Sprite*> frames;
    float framesPerSecond = 0;
    Vec2 pivot{0.5f};
    Color color;
    float additive = 0;
    float spin = 0;   // degrees a second
    float delay = 0;  // seconds, its ancestors' included
    bool hidden = false;
};

struct RigTrack {
    Keyframes x, y, rotation, scaleX{1}, scaleY{1}, scale{1}, alpha{1};
};

struct RigState {
    struct Event {
        float time;
        std::string key;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    std::string next;
    std::vector<Event> events;  // by rising time
    std::vector<RigTrack> tracks;
};

struct Rig {
    struct PlacedEmitter {
        Emitter emitter;
        int part;
    };

    // Throws on anything malformed or dangling.
    static Rig Parse(const Json& json, const SpriteLookup& findSprite);
    // The packed rig of that name, read once for each engine. Throws when there is none.
    static const Rig& Load(std::string_view name);

    const RigState* FindState(std::string_view name) const;
    // -1 when absent.
    int FindPart(std::string_view id) const;
    // `time` counts from the state's start, through all its loops.
    Pose PoseOf(int part, const RigState& state, double time) const;

    float scale = 1;
    std::vector<RigPart> parts;  // the root first, and each parent before its children
    std::vector<int> drawOrder;
    std::vector<RigState> states;
    std::vector<PlacedEmitter> emitters;
};

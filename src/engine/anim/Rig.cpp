/*
 * Parses a rig's JSON into flat lists that refer to each other by index, and works out a part's
 * pose from them at any time. RigParser first grows the tree of parts from the root, which numbers
 * the tracks and collects the emitters, and only then reads the states, whose track lists are
 * sized by that numbering. Growing it depth first puts each parent before its children. Load
 * parses a rig on first use and keeps it in the engine's cache.
 */
#include "engine/anim/Rig.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/draw/ArtFiles.h"

namespace {

constexpr std::string_view RootId = "root";

// A map leaves its elements in place when others are added, so the references that Load gives out
// stay valid as the cache grows.
struct RigCache : Subsystem {
    std::map<std::string, Rig, std::less<>> rigs;
};

// Offsets default to 0 and factors to 1, so a field left out keeps the part's rest value.
RigTrack ReadTrack(const Json& json) {
    ArtReader::CheckFields(json, "x y rot sx sy scale alpha");
    return {{json["x"], 0},  {json["y"], 0},     {json["rot"], 0},  {json["sx"], 1},
            {json["sy"], 1}, {json["scale"], 1}, {json["alpha"], 1}};
}

class RigParser {
public:
    RigParser(const Json& json, const SpriteLookup& findSprite) : json_(json), reader_(findSprite, json["colors"]) {}

    Rig Parse() {
        ArtReader::CheckFields(json_, "scale colors parts emitters states length loop events tracks");
        rig_.scale = json_["scale"].Float(1);
        // The root is part 0 and has no entry in the file. It takes a track like any part, so a
        // state can move the whole rig.
        AddSubtree({.id = std::string(RootId), .track = TrackIndex(std::string(RootId))}, -1);
        CheckParents();
        for (int i = 0; i < std::ssize(rig_.parts); ++i)
            if (!rig_.parts[i].frames.empty()) rig_.drawOrder.push_back(i);
        // Parts were added in tree order but are painted in the file's order. Copies of one entry
        // compare equal, and the stable sort keeps them in the order they were made.
        std::ranges::stable_sort(rig_.drawOrder, {}, [&](int part) { return listedAt_[part]; });
        ReadStates();
        // The rig is moved out, so a parser serves for one call.
        return std::move(rig_);
    }

private:
    static std::string ParentOf(const Json& entry) { return entry["parent"].String(RootId); }

    // Adds a part, and then whatever names it as its parent.
    void AddSubtree(const RigPart& part, int listedAt) {
        // Looks only at the ancestors. A part with the id of one above it would take itself in as
        // a child again, and the recursion would not end. Copies beside each other may share an
        // id.
        for (int above = part.parent; above >= 0; above = rig_.parts[above].parent)
            if (rig_.parts[above].id == part.id) throw std::runtime_error("two parts are called \"" + part.id + "\"");
        const int index = int(rig_.parts.size());
        rig_.parts.push_back(part);
        listedAt_.push_back(listedAt);
        const Json::Array& listed = json_["parts"].Items();
        for (int i = 0; i < std::ssize(listed); ++i)
            if (ParentOf(listed[i]) == part.id) AddCopies(ReadPart(listed[i], index), listed[i]["copies"], i);
        for (const Json& emitter : json_["emitters"].Items())
            if (ParentOf(emitter) == part.id) rig_.emitters.push_back({Emitter(emitter, reader_), index});
    }

    // Each copy brings its own children and emitters. The steps add up: three copies with x 10 and
    // scale 0.5 stand at 0, 10 and 20 from the first, scaled by 1, 0.5 and 0.25. The count may be
    // written as a bare number, and is 1 when absent.
    void AddCopies(RigPart part, const Json& step, int listedAt) {
        ArtReader::CheckFields(step, "count x y rot scale delay");
        for (int copy = 0; copy < step["count"].Int(step.Int(1)); ++copy) {
            AddSubtree(part, listedAt);
            part.rest.position += Vec2(step["x"].Float(), step["y"].Float());
            part.rest.rotation += step["rot"].Float();
            part.rest.scale *= step["scale"].Float(1);
            part.delay += step["delay"].Float();
        }
    }

    RigPart ReadPart(const Json& json, int parent) {
        ArtReader::CheckFields(json,
                               "id parent sprite frames fps x y rot scale sx sy alpha pivot color additive spin delay "
                               "track copies hidden");
        // The track defaults to the part's own id, and parts that name the same track move alike.
        // Delays add up down the tree, so the parent must already be in the list: 0.2 on a parent
        // and 0.1 here make 0.3.
        RigPart part{.id = json["id"].String(),
                     .parent = parent,
                     .track = TrackIndex(json["track"].String(json["id"].String())),
                     .rest = {{json["x"].Float(), json["y"].Float()},
                              json["rot"].Float(),
                              Vec2(json["sx"].Float(1), json["sy"].Float(1)) * json["scale"].Float(1),
                              json["alpha"].Float(1)},
                     .framesPerSecond = json["fps"].Float(12),
                     .pivot = ArtReader::ReadPoint(json["pivot"], {0.5f, 0.5f}),
                     .color = reader_.ReadColor(json["color"]),
                     .additive = ArtReader::ReadShare(json["additive"]),
                     .spin = json["spin"].Float(),
                     .delay = rig_.parts[parent].delay + json["delay"].Float(),
                     .hidden = json["hidden"].Bool()};
        if (json.Has("sprite")) part.frames.push_back(reader_.ReadSprite(json["sprite"]));
        for (const Json& frame : json["frames"].Items()) part.frames.push_back(reader_.ReadSprite(frame));
        return part;
    }

    // A known name keeps its number, as emplace leaves an existing entry alone; a new one gets the
    // next number.
    int TrackIndex(const std::string& name) { return tracks_.emplace(name, int(tracks_.size())).first->second; }

    // Runs once the tree is complete. Two parts that name each other as parent are in the file but
    // were not reached from the root, so they fail here too.
    void CheckParents() const {
        for (const char* list : {"parts", "emitters"}) {
            for (const Json& entry : json_[list].Items())
                if (rig_.FindPart(ParentOf(entry)) < 0)
                    throw std::runtime_error("the parent \"" + ParentOf(entry) +
                                             "\" is no part that hangs on the root");
        }
    }

    void ReadStates() {
        const Json& states = json_["states"];
        // A file without states is itself a single state, with its length, loop, events and tracks
        // at the top level.
        if (states.Members().empty()) rig_.states.push_back(ReadState("play", json_));
        for (const auto& [name, state] : states.Members()) {
            // A state given as a string borrows the contents of the state it names, under its own
            // name.
            const Json& source = state.IsString() ? states[state.String()] : state;
            ArtReader::CheckFields(source, "length loop next events tracks");
            rig_.states.push_back(ReadState(name, source));
        }
        // Checked after all are read, because a state may lead to one listed later.
        for (const RigState& state : rig_.states) CheckState(state.next);
        for (const Rig::PlacedEmitter& placed : rig_.emitters) CheckState(placed.emitter.state);
    }

    void CheckState(const std::string& name) const {
        if (!name.empty() && !rig_.FindState(name)) throw std::runtime_error("there is no state \"" + name + "\"");
    }

    RigState ReadState(const std::string& name, const Json& json) const {
        RigState state{name, json["length"].Float(), json["loop"].Bool(), json["next"].String()};
        // Looping divides by the length, both in PoseOf and in Emitter::Draw, so it must not be
        // zero.
        if (state.length < 0.01f) throw std::runtime_error("the state \"" + name + "\" needs a length");
        for (const Json& event : json["events"].Items()) state.events.push_back({event[0].Float(), event[1].String()});
        // Events at the same time keep their order in the file.
        std::ranges::stable_sort(state.events, {}, &RigState::Event::time);
        // Every state gets a place for every track, so PoseOf can use a part's track number
        // without a check.
        state.tracks.resize(tracks_.size());
        for (const auto& [target, track] : json["tracks"].Members()) {
            if (!tracks_.contains(target)) throw std::runtime_error("no part follows the track \"" + target + "\"");
            state.tracks[tracks_.at(target)] = ReadTrack(track);
        }
        return state;
    }

    const Json& json_;
    ArtReader reader_;
    Rig rig_;
    std::vector<int> listedAt_;  // each part's place in the file
    std::map<std::string, int> tracks_;
};

}  // namespace

// The remainder lies between -180 and 180, which turns the short way round: from 350 to 10 it is
// 20, not -340.
Pose Pose::Mix(const Pose& from, const Pose& to, float t) {
    const float turn = std::remainder(to.rotation - from.rotation, 360.f);
    return {Lerp(from.position, to.position, t), from.rotation + turn * t, Lerp(from.scale, to.scale, t),
            Lerp(from.alpha, to.alpha, t)};
}

Rig Rig::Parse(const Json& json, const SpriteLookup& findSprite) {
    return RigParser(json, findSprite).Parse();
}

// The arguments are worked out before anything is stored, so a rig that fails to parse leaves no
// entry behind.
const Rig& Rig::Load(std::string_view name) {
    auto& rigs = Engine::Current().Get<RigCache>().rigs;
    if (const auto found = rigs.find(name); found != rigs.end()) return found->second;
    return rigs.emplace(name, Parse(ReadArtJson(name), Sprite::Find)).first->second;
}

const RigState* Rig::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &RigState::name);
    return found == states.end() ? nullptr : &*found;
}

// Copies share an id, and the first of them is found.
int Rig::FindPart(std::string_view id) const {
    const auto found = std::ranges::find(parts, id, &RigPart::id);
    return found == parts.end() ? -1 : int(found - parts.begin());
}

// A part's clock starts after its delay and stands at 0 until then, with the part invisible. With
// a delay of 0.5 in a loop of 2 s, the time 5 gives 4.5 of its own and reads the tracks at 0.5.
// Spin uses the unwrapped 4.5, so it does not jump when the state loops.
Pose Rig::PoseOf(int index, const RigState& state, double time) const {
    const RigPart& part = parts[index];
    const RigTrack& track = state.tracks[part.track];
    const double own = std::max(0.0, time - part.delay);
    // The wrap is done in double, so a long-running loop stays exact. Without a loop the time runs
    // on past the length, and the tracks hold their last keys.
    const float t = float(state.loops ? std::fmod(own, state.length) : own);
    return {part.rest.position + Vec2(track.x.At(t), track.y.At(t)),
            part.rest.rotation + track.rotation.At(t) + float(std::fmod(part.spin * own, 360)),
            part.rest.scale * Vec2(track.scaleX.At(t), track.scaleY.At(t)) * track.scale.At(t),
            time < part.delay ? 0 : part.rest.alpha * std::clamp(track.alpha.At(t), 0.f, 1.f)};
}

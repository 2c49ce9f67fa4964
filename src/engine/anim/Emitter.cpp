/*
 * Works out from scratch which particles are in the air at a moment and paints them. Draw splits
 * the time into runs, one for each loop of the state; DrawRun finds the births that may still be
 * alive; DrawParticle rebuilds each from its seed. The same seed must give the same particle in
 * every frame, so the order of the random picks in DrawParticle and Launch decides how effects
 * look.
 */
#include "engine/anim/Emitter.h"

#include "engine/anim/ArtReader.h"
#include "engine/core/Random.h"
#include "engine/draw/Painter.h"

namespace {

constexpr float NoStop = -1;

// Scrambles the index before mixing it in, so that neighbouring particles or loops do not get
// similar seeds.
std::uint64_t SubSeed(std::uint64_t seed, std::int64_t index) {
    return Random(seed ^ Random(index).Next()).Next();
}

Json::Array OneOrMany(const Json& json) {
    return json.IsArray() ? json.Items() : Json::Array(1, json);
}

Json FadeAtEnd() {
    return *Json::Parse("[[0.6, 1], [1, 0]]");
}

}  // namespace

// A single number fills both ends, and the defaults serve when the field is absent. A pair written
// backwards, such as [5, 2], becomes 2 to 5.
Emitter::Spread::Spread(const Json& json, float low, float high)
    : min(json[0].Float(json.Float(low))), max(json[1].Float(json.Float(high))) {
    if (min > max) std::swap(min, max);
}

float Emitter::Spread::Pick(Random& random) const {
    return random.Float(min, max);
}

// Gravity may be a pair, taken as it stands, or one number that pulls along negative y: 9 becomes
// (0, -9).
Emitter::Emitter(const Json& json, const ArtReader& reader)
    : state(json["state"].String()),
      follows(json["follow"].Bool()),
      behind(json["behind"].Bool()),
      position_(json["x"].Float(), json["y"].Float()),
      area_(ArtReader::ReadPoint(json["area"], {0, 0})),
      gravity_(ArtReader::ReadPoint(json["gravity"], {0, -json["gravity"].Float()})),
      pivot_(ArtReader::ReadPoint(json["pivot"], {0.5f, 0.5f})),
      start_(json["start"].Float()),
      stop_(json["stop"].Float(NoStop)),
      rate_(json["rate"].Float()),
      drag_(json["drag"].Float()),
      flatten_(json["flatten"].Float(1)),
      stretch_(json["stretch"].Float(1)),
      additive_(ArtReader::ReadShare(json["additive"])),
      burst_(json["burst"].Int()),
      aligns_(json["align"].Bool()),
      life_(json["life"], 0.5f, 0.5f),
      radius_(json["radius"], 0, 0),
      angle_(json["angle"], 0, 360),
      speed_(json["speed"], 0, 0),
      orbit_(json["orbit"], 0, 0),
      rise_(json["rise"], 0, 0),
      size_(json["size"], 1, 1),
      rotation_(json["rot"], 0, 0),
      spin_(json["spin"], 0, 0),
      scale_(json["scale"], 1),
      alpha_(json.Has("alpha") ? json["alpha"] : FadeAtEnd(), 1) {
    ArtReader::CheckFields(
        json,
        "id sprite sprites parent x y follow state start stop burst rate life area radius angle speed "
        "gravity drag orbit flatten rise size scale alpha color rot spin align stretch pivot additive "
        "behind");
    for (const Json& name : OneOrMany(json[json.Has("sprites") ? "sprites" : "sprite"]))
        sprites_.push_back(reader.ReadSprite(name));
    // An absent colour arrives as a list of one null, which reads as white. Only a list written
    // out as empty reaches the error below.
    for (const Json& color : OneOrMany(json["color"])) colors_.push_back(reader.ReadColor(color));
    if (sprites_.empty() || colors_.empty()) throw std::runtime_error("an emitter has an empty list");
}

void Emitter::Draw(Painter& painter, const Moment& moment) const {
    const float stop = stop_ == NoStop ? moment.stateLength : stop_;
    if (!moment.loops) return DrawRun(painter, moment, 0, stop, moment.seed);

    // Every loop is a run of its own, and the particles of earlier ones may still be in the air.
    const double oldest = moment.time - life_.max - std::max(stop, start_);
    // With a length of 1, a stop at 1 and lives up to 0.5, the time 3.2 gives an oldest of 1.7, so
    // loops 1 to 3 are run. A later start counts as well as the stop, since a burst is born at the
    // start.
    const std::int64_t last = Cut(moment.time / moment.stateLength);
    for (auto loop = std::max<std::int64_t>(0, Cut(oldest / moment.stateLength)); loop <= last; ++loop)
        DrawRun(painter, moment, double(loop) * moment.stateLength, stop, SubSeed(moment.seed, loop));
}

void Emitter::DrawRun(Painter& painter, const Moment& moment, double runStart, float stop, std::uint64_t seed) const {
    const double firstBirth = runStart + start_, running = moment.time - firstBirth;
    if (running < 0) return;
    // A burst is born all at once, so it is over when the longest life is. Its negative indices
    // keep its seeds apart from those of the steady stream, which count from 0.
    if (running < life_.max)
        for (int i = 0; i < burst_; ++i) DrawParticle(painter, moment, firstBirth, SubSeed(seed, -1 - i));
    if (rate_ <= 0) return;
    // Skips births too old to be alive. At a rate of 10 with lives up to 0.5, 0.75 s into an
    // unfinished run, only particles 2 to 7 are tried; DrawParticle drops those whose own life is
    // shorter.
    const double end = std::min<double>(running, stop - start_) * rate_;
    for (auto i = Cut(std::max(0.0, running - life_.max) * rate_); double(i) < end; ++i)
        DrawParticle(painter, moment, firstBirth + double(i) / rate_, SubSeed(seed, i));
}

void Emitter::DrawParticle(Painter& painter, const Moment& moment, double birthTime, std::uint64_t seed) const {
    Random random(seed);
    const float age = float(moment.time - birthTime), life = life_.Pick(random);
    if (age >= life) return;
    const float progress = age / life;
    const Flight flight = Launch(random);
    const Vec2 position = PositionAt(flight, age);
    const float size = size_.Pick(random) * scale_.At(progress);
    float rotation = rotation_.Pick(random);
    rotation += spin_.Pick(random) * age;
    // Finds the heading from where the particle will be 0.02 s later, which takes in drag, orbit,
    // rise and gravity together.
    if (aligns_) {
        const Vec2 motion = PositionAt(flight, age + 0.02f) - position;
        rotation += std::atan2(motion.y, motion.x) * 180 / Pi;
    }

    const Painter::Scope scope(painter);
    painter.state.transform = painter.state.transform * moment.placeAt(birthTime) *
                              Affine::From(position_ + position, rotation, {size * stretch_, size});
    painter.state.additive = additive_;
    painter.state.opacity *= alpha_.At(progress);
    painter.DrawAbout(*sprites_[random.Int(0, int(sprites_.size()))], pivot_, ColorAt(progress) * moment.tint);
}

// Braced lists are evaluated from left to right, unlike arguments in parentheses, which keeps the
// picks in a fixed order. The radius lies along the direction of flight, so particles leave a ring
// outwards.
Emitter::Flight Emitter::Launch(Random& random) const {
    const Vec2 direction = Affine::From({0, 0}, angle_.Pick(random)).xAxis;
    const Vec2 inArea = area_ * Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
    return {inArea + direction * radius_.Pick(random), direction * speed_.Pick(random), orbit_.Pick(random),
            rise_.Pick(random)};
}

// Solves the path directly for any age. Drag makes the distance level off at velocity / drag, so a
// drag of 2 allows half a second's worth of travel. Rise and gravity are added last, so neither
// the orbit nor the flattening affects them.
Vec2 Emitter::PositionAt(const Flight& flight, float age) const {
    const float travelled = drag_ > 0 ? (1 - std::exp(-drag_ * age)) / drag_ : age;
    const Vec2 turned = Affine::From({0, 0}, flight.orbit * age) * (flight.start + flight.velocity * travelled);
    return Vec2(turned.x, turned.y * flatten_ + flight.rise * age) + gravity_ * (age * age / 2);
}

// With three colours, a progress of 0.75 gives place 1.5, halfway from the second to the third.
// The limit on the next index is needed for a list of one colour.
Color Emitter::ColorAt(float progress) const {
    const float place = progress * float(colors_.size() - 1);
    const auto index = Cut<std::size_t>(place);
    return Lerp(colors_[index], colors_[std::min(index + 1, colors_.size() - 1)], place - float(index));
}

// A source of particles that keeps no state: each particle is a function of the time and a seed, so an undrawn frame
// costs nothing. docs/art.md describes the fields.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Keyframes.h"
#include "engine/draw/Sprite.h"

class ArtReader;
class Painter;
class Random;

class Emitter {
public:
    // One drawing of the emitter.
    struct Moment {
        double time;  // seconds since it could first emit
        float stateLength;
        bool loops;
        std::uint64_t seed;
        Color tint;
        std::function<Affine(double birthTime)> placeAt;
    };

    Emitter(const Json& json, const ArtReader& reader);

    void Draw(Painter& painter, const Moment& moment) const;

    std::string state;  // empty for all
    bool follows;
    bool behind;

private:
    struct Spread {
        Spread(const Json& json, float low, float high);
        float Pick(Random& random) const;

        float min, max;
    };

    struct Flight {
        Vec2 start, velocity;
        float orbit, rise;
    };

    void DrawRun(Painter& painter, const Moment& moment, double runStart, float stop, std::uint64_t seed) const;
    void DrawParticle(Painter& painter, const Moment& moment, double birthTime, std::uint64_t seed) const;
    Flight Launch(Random& random) const;
    Vec2 PositionAt(const Flight& flight, float age) const;
    Color ColorAt(float progress) const;

    std::vector<const Sprite*> sprites_;
    std::vector<Color> colors_;
    Vec2 position_, area_, gravity_, pivot_;
    float start_, stop_, rate_, drag_, flatten_, stretch_, additive_;
    int burst_;
    bool aligns_;
    Spread life_, radius_, angle_, speed_, orbit_, rise_, size_, rotation_, spin_;
    Keyframes scale_, alpha_;
};

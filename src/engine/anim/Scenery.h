// What a Backdrop shows, as read from a background's file. docs/art.md describes the fields.
#pragma once

#include <vector>

#include "engine/anim/ArtReader.h"

struct Scenery {
    struct SkyStop {
        float y;
        Color color;
    };

    struct Layer {
        const Sprite* sprite;
        Vec2 position;
        float scale, parallax, drift, additive;
        Color color;
        bool repeats, inFront;
    };

    struct Motes {
        const Sprite* sprite;
        Color color;
        int count;
        float size, twinkle, parallax, additive;
        Vec2 velocity;
        Vec2 heights;  // world y, bottom and top
    };

    // Throws on anything malformed or dangling.
    static Scenery Parse(const Json& json, const SpriteLookup& findSprite);

    std::vector<SkyStop> sky;  // by rising y
    std::vector<Layer> layers;
    std::vector<Motes> motes;
};

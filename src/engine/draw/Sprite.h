// A named picture on an atlas page. Sprites belong to the atlas and last as long as the engine.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

// The edges that keep their size when a nine-slice sprite is stretched, in canvas units.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

struct Sprite {
    Vec2 size{0};  // canvas units
    SliceBorder border;

    int page = 0;
    Vec2 bottomLeft{0}, topRight{0};  // texels of the page, whose rows run downwards
    const Sprite* halved = nullptr;   // a copy at half the resolution, used when drawn small
    int copy = -1;                    // which of the atlas's copies it is; none for a picture made at run time

    bool IsSliced() const { return border.left + border.bottom + border.right + border.top > 0; }

    // A name is a path under content/art without ".svg". Null when there is no such sprite.
    static const Sprite* Find(std::string_view name);
    // Throws when there is no such sprite.
    static const Sprite& Get(std::string_view name);
};

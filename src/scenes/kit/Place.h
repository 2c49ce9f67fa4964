// Placements within a parent. Each lies flush with the side or corner that it names and has its pivot in its middle, so
// it scales about that. Move one with At, whose y goes up: TopLeft(200, 60).At(24, -24).
#pragma once

#include "engine/core/Object.h"

// `anchor` is a fraction of the parent, from its bottom left.
inline Placement Anchored(Vec2 anchor, float width, float height) {
    const Vec2 size{width, height};
    return {anchor, anchor, Vec2(0.5f), (0.5f - anchor) * size, size};
}

// clang-format off
inline Placement TopLeft(float width, float height)     { return Anchored({0, 1}, width, height); }
inline Placement Top(float width, float height)         { return Anchored({0.5f, 1}, width, height); }
inline Placement TopRight(float width, float height)    { return Anchored({1, 1}, width, height); }
inline Placement Left(float width, float height)        { return Anchored({0, 0.5f}, width, height); }
inline Placement Center(float width, float height)      { return Anchored({0.5f, 0.5f}, width, height); }
inline Placement Right(float width, float height)       { return Anchored({1, 0.5f}, width, height); }
inline Placement BottomLeft(float width, float height)  { return Anchored({0, 0}, width, height); }
inline Placement Bottom(float width, float height)      { return Anchored({0.5f, 0}, width, height); }
inline Placement BottomRight(float width, float height) { return Anchored({1, 0}, width, height); }
// clang-format on

// The whole parent less margins.
inline Placement Fill(float left, float top, float right, float bottom) {
    return {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(left - right, bottom - top) / 2.f, -Vec2(left + right, top + bottom)};
}
inline Placement Fill(float sides, float topAndBottom) {
    return Fill(sides, topAndBottom, sides, topAndBottom);
}
inline Placement Fill(float margin = 0) {
    return Fill(margin, margin);
}

// As wide as the parent less margins, at the fraction `y` of its height. One margin stands for both.
inline Placement Band(float y, float height, float left, std::optional<float> right) {
    const float margins = left + right.value_or(left);
    return {{0, y}, {1, y}, Vec2(0.5f), {left - margins / 2, (0.5f - y) * height}, {-margins, height}};
}
inline Placement TopBand(float height, float left = 0, std::optional<float> right = {}) {
    return Band(1, height, left, right);
}
// Also the placement of a row in a list.
inline Placement Wide(float height, float left = 0, std::optional<float> right = {}) {
    return Band(0.5f, height, left, right);
}
inline Placement BottomBand(float height, float left = 0, std::optional<float> right = {}) {
    return Band(0, height, left, right);
}

// As high as the parent less a margin, for an item of a kit::Row.
inline Placement Tall(float width = 0, float margin = 0) {
    return {{0.5f, 0}, {0.5f, 1}, Vec2(0.5f), Vec2(0), {width, -2 * margin}};
}

// The same rectangle about another pivot, for what grows or scales from an edge.
inline Placement Pivoted(Placement place, Vec2 pivot) {
    place.offset += (pivot - place.pivot) * place.size;
    place.pivot = pivot;
    return place;
}

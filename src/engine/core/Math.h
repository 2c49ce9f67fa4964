// The small value types that everything is placed and coloured with, and the only two ways from a
// floating-point number to an integer.
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>
#include <string_view>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float Pi = 3.14159265358979f;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    // "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    static const Color White, Black, Red, Clear;
};
inline constexpr Color Color::White{1, 1, 1, 1}, Color::Black{0, 0, 0, 1}, Color::Red{1, 0, 0, 1},
    Color::Clear{0, 0, 0, 0};

// (x, y) is the bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2.f, center + size / 2.f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.f; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Strictly inside: a point on an edge is not.
    bool Contains(Vec2 point) const {
        return point.x > x && point.x < x + width && point.y > y && point.y < y + height;
    }
    Rect Intersection(const Rect& other) const {
        return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
    }
    bool operator==(const Rect&) const = default;
};

// A 2D transform, held as where it takes the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

    // Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 operator*(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                *this * inner.origin};
    }
    // A transform that is scaled to nothing has no inverse; its move alone is undone.
    Affine Inverse() const;
    Rect BoundsOf(const Rect& rect) const;
};

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}
inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// One step of a critically damped spring towards the goal. The caller keeps the velocity between steps.
Vec3 SmoothTowards(Vec3 from, Vec3 goal, Vec3& velocity, float smoothTime, float seconds);

// Toward zero, saturating. Not a number gives 0.
template <class Int = int64_t>
Int Cut(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

// To the nearest integer, halves to the even neighbour, saturating.
template <class Int = int64_t>
Int Nearest(double value) {
    return Cut<Int>(std::nearbyint(value));
}

template <class Int>
Int SaturatingAdd(Int a, std::type_identity_t<Int> b) {
    Int sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

template <class Int>
Int SaturatingMultiply(Int a, std::type_identity_t<Int> b) {
    Int product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

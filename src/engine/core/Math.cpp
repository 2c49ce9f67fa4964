/*
 * Holds the longer calculations behind the value types: reading colours, building and inverting
 * transforms, and easing towards a goal.
 */
#include "engine/core/Math.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // A character that is no hex digit stops the parse before the end, which rejects the text.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    switch (text.size()) {
        // Doubles each digit: "#f80" becomes 0xff8800.
        case 3: return Hex((bits & 0xf00) * 0x1100 | (bits & 0xf0) * 0x110 | (bits & 0xf) * 0x11);
        case 6: return Hex(bits);
        case 8: return Hex(bits >> 8, (bits & 255) / 255.f);
        default: return std::nullopt;
    }
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * Pi / 180), sine = std::sin(degrees * Pi / 180);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Affine inverse;
    if (determinant != 0) {
        inverse.xAxis = Vec2(yAxis.y, -xAxis.y) / determinant;
        inverse.yAxis = Vec2(-yAxis.x, xAxis.x) / determinant;
    }
    // The inverse's own origin is still zero here, so the product applies its axes alone.
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Affine::BoundsOf(const Rect& rect) const {
    // Absolute axes give the extent of the turned corners: a 4 by 2 rectangle turned 90 degrees is
    // 2 by 4.
    return Rect::Around(*this * rect.Center(), glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height));
}

// Solves the spring's motion exactly, so the result barely depends on how the time is cut into
// steps.
Vec3 SmoothTowards(Vec3 from, Vec3 goal, Vec3& velocity, float smoothTime, float seconds) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * seconds);
    const Vec3 gap = from - goal;
    const Vec3 drift = (velocity + stiffness * gap) * seconds;
    velocity = (velocity - stiffness * drift) * decay;
    return goal + (gap + drift) * decay;
}

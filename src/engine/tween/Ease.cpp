/*
 * Turns a share of time into a share of change, by a fixed formula in Eased or through drawn
 * points in Curve::At. The formulas run from 0 to 1, but the back eases leave that range on the
 * way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

namespace {

float InBack(float t) {
    constexpr float Overshoot = 1.7f;
    // Below zero until t passes 1.7 / 2.7, about 0.63: at 0.5 it is 0.25 * (1.35 - 1.7) = -0.0875.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// A fall, and three ever smaller hops.
float OutBounce(float t) {
    const float x = t * 2.75f;
    // Dips to 1 - depth at the middle and is back at 1 a root of depth to each side, so the hops
    // join: the first spans 1 to 2 and dips to 0.75.
    const auto hop = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    if (x < 1) return x * x;
    if (x < 2) return hop(1.5f, 0.25f);
    return x < 2.5f ? hop(2.25f, 0.0625f) : hop(2.625f, 0.015625f);
}

}  // namespace

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::OutQuart: return 1 - left * left * left * left;
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

float Curve::At(float t) const {
    if (t <= points.front().x) return points.front().y;
    if (t >= points.back().x) return points.back().y;
    // The first point later than t. The returns above ensure that it has one before it; they need
    // at least one point.
    const size_t next = std::ranges::upper_bound(points, t, {}, [](Vec2 point) { return point.x; }) - points.begin();
    // The slope at a point is that between its neighbours; an end point stands in for its missing
    // one.
    const auto slopeAt = [this](size_t i) {
        const Vec2 span = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        return span.y / span.x;
    };
    const Vec2 from = points[next - 1], span = points[next] - from;
    const float u = (t - from.x) / span.x;
    // A cubic that meets both slopes. Between (0, 0) and (1, 1) at u = 0.25 the bend is 0.09375
    // and the smooth step 0.15625, together 0.25, on the straight line.
    const float bend = u * (1 - u) * ((1 - u) * slopeAt(next - 1) - u * slopeAt(next));
    return from.y + span.y * u * u * (3 - 2 * u) + span.x * bend;
}

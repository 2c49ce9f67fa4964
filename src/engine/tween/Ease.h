// Easing: how a change is spread over its time.
#pragma once

#include <vector>

#include "engine/core/Math.h"

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutQuart, InOutSine, InBack, OutBack, OutBounce };

// The share of the change made after the share `t` of the time.
float Eased(Ease ease, float t);

// An ease drawn by hand: a smooth line through (time, value) points in rising time. Two points give a straight line.
struct Curve {
    std::vector<Vec2> points{{0, 0}, {1, 1}};

    float At(float t) const;
};

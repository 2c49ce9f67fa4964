// What the game is shown on: the part of the window that it fills. The host keeps it up to date.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

enum class Orientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The ways that the game lets the system turn its picture.
struct AllowedRotations {
    bool portrait = false, upsideDown = false, landscapeLeft = false, landscapeRight = false;

    bool operator==(const AllowedRotations&) const = default;
};

struct Screen {
    static constexpr float DesignWidth = 1080;
    static constexpr float DesignHeight = 1920;

    Vec2 pixels{DesignWidth, DesignHeight};
    // Pixels that a notch and a gesture bar take.
    float topInset = 0;
    float bottomInset = 0;
    float dotsPerInch = 96;
    Orientation orientation = Orientation::Portrait;
    AllowedRotations allowedRotations;

    float Aspect() const { return pixels.x / pixels.y; }
    // In pixels, from the bottom left.
    Rect SafeArea() const { return {0, bottomInset, pixels.x, pixels.y - topInset - bottomInset}; }
    // The whole design size is always in view; a taller or wider screen adds canvas.
    float PixelsPerUnit() const { return std::min(pixels.x / DesignWidth, pixels.y / DesignHeight); }
    Vec2 CanvasSize() const { return pixels / PixelsPerUnit(); }
};

// What the cameras and panels that fit themselves to the screen have in common.
#pragma once

#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"

inline Screen& CurrentScreen() {
    return Engine::Current().screen;
}

// A rectangle of pixels as fractions of a screen of that size.
inline Rect AsFractions(const Rect& pixels, Vec2 screenSize) {
    return Rect::Between(pixels.Min() / screenSize, pixels.Max() / screenSize);
}

inline void AnchorTo(Object& panel, const Rect& fractions) {
    panel.place.anchorMin = fractions.Min();
    panel.place.anchorMax = fractions.Max();
}

// World units in half of this screen's height. A camera's own size speaks of the design height instead.
inline float HalfHeightOf(const Camera& camera) {
    return camera.orthographicSize * CurrentScreen().CanvasSize().y / Screen::DesignHeight;
}

inline void SetHalfHeight(Camera& camera, float worldUnits) {
    camera.orthographicSize = worldUnits * Screen::DesignHeight / CurrentScreen().CanvasSize().y;
}

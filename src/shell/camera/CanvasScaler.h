// Lets a child of a canvas be laid out for another resolution than the game's. The object fills the screen, all of the
// reference resolution is in view, and a taller or wider screen expands it.
#pragma once

#include "shell/camera/ScreenFit.h"

class CanvasScaler : public Component {
public:
    void SetReferenceResolution(Vec2 resolution) {
        const Vec2 canvas = CurrentScreen().CanvasSize();
        const float scale = std::min(canvas.x / resolution.x, canvas.y / resolution.y);
        Owner().place = {.size = canvas / scale};
        Owner().scale = Vec2(scale);
    }
};

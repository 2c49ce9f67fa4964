// The root of interface objects. Its rectangle is the whole screen in canvas units, with the origin at the bottom
// left: 1080 x 1920, and more where the screen is taller or wider. Canvases don't nest; `sortingOrder` stacks them.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/Drawable.h"

class Canvas final : public Overlay {
public:
    // A new child of `parent` that carries a canvas, and has its size at once.
    static Object& Create(Object& parent, std::string name = "Canvas", int sortingOrder = 0);
    // From the bottom one up.
    static std::vector<Canvas*> Live();
    // The topmost object with a PointerHandler or PointerBlocker under a point of the screen, or null.
    static Object* CatcherAt(Vec2 point);

    void DrawTree(Painter& painter) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override { FitScreen(); }
    void FitScreen();
};

// The root of interface objects. Its rectangle is the whole screen in canvas units, with the origin at the bottom
// left: 1080 x 1920, and more where the screen is taller or wider. Canvases don't nest; `sortingOrder` stacks them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/Drawable.h"
#include "engine/draw/Painter.h"

class Canvas final : public Overlay {
public:
    // A new child of `parent` that carries a canvas, and has its size at once.
    static Object& Create(Object& parent, std::string name = "Canvas", int sortingOrder = 0);
    // From the bottom one up.
    static std::vector<Canvas*> Live();
    // The topmost object with a PointerHandler or PointerBlocker under a point of the screen, or null.
    static Object* CatcherAt(Vec2 point);

    void DrawTree(Painter& painter) override;
    bool CoversScreen() const override { return Cover() != nullptr; }

    // Is given each object that a frame would paint, in drawing order, with its local rectangle and the painter's
    // state as its drawables would find it: its motion applied, its opacity above 0.
    using Visit = std::function<void(const Object&, const Rect&, const Painter::State&)>;
    // Paints nothing, and lets the painter's device alone.
    void Survey(Painter& painter, const Visit& visit);

private:
    void Walk(Painter& painter, const Visit* visit);
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override { FitScreen(); }
    void FitScreen();
    // The last live child of the root that is a ScreenCover.
    const Object* Cover() const;
};

// On a child of a canvas's root that is opaque over the whole screen: while it shows, what it hides isn't drawn,
// neither its earlier siblings, nor the canvases below, nor the world.
class ScreenCover final : public Component {};

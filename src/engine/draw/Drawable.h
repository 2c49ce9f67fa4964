// Components that show. Each frame the live drawables of the world are painted through the main camera, by rising
// layer and then falling z (tree order settles ties), and the overlays on top of them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Painter;

class Drawable : public Component {
public:
    // The painter's transform is the object's own. Its state is put back afterwards.
    virtual void Draw(Painter& painter) = 0;
    // In the world only: a second call, once every drawable has had its Draw.
    virtual void DrawInFront(Painter&) {}

    int layer = 0;
    Color color{1, 1, 1, 1};  // multiplies the art's colours
};

// The root of a subtree that lies on the screen and not in the world, and paints that subtree itself.
class Overlay : public Component {
public:
    // The painter's transform is the identity.
    virtual void DrawTree(Painter& painter) = 0;
    // True while something of it hides the whole screen: then neither the world nor the overlays below are drawn.
    virtual bool CoversScreen() const { return false; }

    int sortingOrder = 0;  // higher ones lie on top
};

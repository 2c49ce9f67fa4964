// A component that changes how its object and all below it are painted. It is asked only when a frame is drawn, so
// decoration made this way costs nothing in an undrawn frame and never moves what the pointer hits.
#pragma once

#include "engine/core/Component.h"

class Painter;

class CanvasEffect : public Component {
public:
    // Changes the painter's state, whose transform is the object's own. `rect` is the object's local rectangle.
    virtual void Apply(Painter& painter, const Rect& rect) = 0;
};

// Nothing of the object and its children shows, or catches the pointer, outside its rectangle.
class ClipRect final : public CanvasEffect {
public:
    void Apply(Painter& painter, const Rect& rect) override;
};

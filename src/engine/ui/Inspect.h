// What is on the screen, for whoever plays without eyes: the playtest driver and tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

// Both lists are in tree order, from the bottom canvas up, and leave out what a CanvasGroup makes wholly clear.
// Without a name, every control that has one.
std::vector<Control*> LiveControls(std::string_view name = {});
std::vector<Label*> LiveLabels();

// Something that a frame would paint on a canvas: in canvas units from the bottom left, after its motion, and at
// the opacity it would be painted with (that of its drawables' colours aside).
struct PaintedObject {
    const Object* object;
    Rect bounds;
    float opacity;
    Affine transform;  // from the object's local units
};
// What a frame would paint of the canvases, in drawing order, leaving out what a screen cover hides. Paints nothing.
std::vector<PaintedObject> PaintedOnCanvases();
// Whether a frame would draw the world, which a canvas that covers the screen hides.
bool WorldIsDrawn();

Vec2 CenterOf(const Control& control);
// Scrolls every list that the control is in, so that it shows.
void ScrollIntoView(const Control& control);
// Whether the control is interactable, and a press at its centre would reach it once it is scrolled into view.
// Nothing is left scrolled.
bool CanTap(const Control& control);
// Why it can't be tapped, or empty when it can: that it is hidden (and by what), disabled or out of view, or what a
// press at its centre would reach instead.
std::string WhyNotTappable(const Control& control);
// Why no control of that name below `within` (anywhere, without it) can be tapped, hidden ones included.
std::string WhyNoneTappable(std::string_view name, const Object* within = nullptr);

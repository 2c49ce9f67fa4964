// Lines up the shown children of its object in a row, a column or a grid, whenever one comes, goes or moves among its
// siblings. A row sets only its children's x and a column only their y: across, each keeps its own placement.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Align.h"

class LayoutGroup final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit LayoutGroup(Kind kind, float gap = 0) : spacing(gap), kind_(kind) {}

    // Needed only after changing a setting below, or a child's size, by hand.
    void Invalidate();

    Vec2 spacing;
    Vec2 padding{0};
    Align align = Align::Start;  // along a row or column; a grid's lines from left to right
    bool shareEqually = false;   // a row's or column's children are resized to fill it
    bool fitContent = false;     // the object takes the length of its children; a grid, their height
    Vec2 cellSize{100};          // of a grid
    int columns = 0;             // of a grid; 0 for as many as fit

private:
    void OnEnabled() override { RequestLayout(); }
    void OnChildrenChanged() override { RequestLayout(); }
    void OnLayout() override;
    void ArrangeLine(const std::vector<Object*>& children, int axis);
    void ArrangeGrid(const std::vector<Object*>& children);

    Kind kind_;
};

// Marks a child that its parent's LayoutGroup leaves where it is.
class OutsideLayout final : public Component {};

// Sets an object's width (axis 0) or height (1) and lets the group that it is in make room.
void ResizeInLayout(Object& object, int axis, float length);

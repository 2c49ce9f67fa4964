/*
 * Places the shown children through PlaceAlong, one axis at a time, working from the owner's
 * current size. Changes spread both ways: a child whose size changed has the groups and labels
 * below it redone, while a group that fits its content resizes its owner through ResizeInLayout,
 * which invalidates the group on the owner's parent.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/Label.h"

namespace {

// Puts a child `start` units from its parent's left edge (axis 0) or below its top edge (axis 1).
void PlaceAlong(Object& child, int axis, float start, float length) {
    Placement& place = child.place;
    // Compared before the size is overwritten; a child that only moves needs nothing below it
    // redone.
    const bool resized = place.size[axis] != length;
    place.anchorMin[axis] = place.anchorMax[axis] = static_cast<float>(axis);
    place.size[axis] = length;
    // Measured from that edge to the pivot, with y upwards: start 10, length 100 and pivot 0.5
    // give 60 for x and -60 for y.
    place.offset[axis] = axis == 0 ? start + length * place.pivot.x : -start - length * (1 - place.pivot.y);
    if (!resized) return;
    child.ForEachBelow<LayoutGroup>([](LayoutGroup& group) { group.Invalidate(); });
    // A label that sizes itself to its text measured it in the old box, where the text may have been shrunk.
    child.ForEachBelow<Label>([](Label& label) { label.Remeasure(); });
}

float Span(int count, float length, float gap) {
    return count > 0 ? static_cast<float>(count) * (length + gap) - gap : 0;
}

}  // namespace

void ResizeInLayout(Object& object, int axis, float length) {
    const float change = length - object.Size()[axis];
    // Rounding differences end here instead of setting off another layout.
    if (std::abs(change) < 0.01f) return;
    object.place.size[axis] += change;
    if (auto* group = object.Parent()->Find<LayoutGroup>()) group->Invalidate();
}

void LayoutGroup::Invalidate() {
    if (IsLive()) RequestLayout();
}

void LayoutGroup::OnLayout() {
    std::vector<Object*> children = Owner().Children();
    std::erase_if(children, [](Object* child) { return !child->IsActive() || child->Find<OutsideLayout>(); });
    kind_ == Kind::Grid ? ArrangeGrid(children) : ArrangeLine(children, kind_ == Kind::Row ? 0 : 1);
}

void LayoutGroup::ArrangeLine(const std::vector<Object*>& children, int axis) {
    const int count = static_cast<int>(children.size());
    const float room = Owner().Size()[axis] - 2 * padding[axis];
    const float gaps = Span(count, 0, spacing[axis]);
    const auto lengthOf = [&](const Object* child) {
        // Not reached without children, so the count is above 0 here.
        return shareEqually ? (room - gaps) / static_cast<float>(count) : child->place.size[axis];
    };
    float total = gaps;
    for (const Object* child : children) total += lengthOf(child);

    float start = padding[axis] + (fitContent ? 0 : (room - total) * ShareBefore(align));
    for (Object* child : children) {
        PlaceAlong(*child, axis, start, lengthOf(child));
        start += lengthOf(child) + spacing[axis];
    }
    if (fitContent) ResizeInLayout(Owner(), axis, total + 2 * padding[axis]);
}

void LayoutGroup::ArrangeGrid(const std::vector<Object*>& children) {
    const int count = static_cast<int>(children.size());
    const float room = Owner().Size().x - 2 * padding.x;
    const Vec2 step = cellSize + spacing;
    // A room of 320 with cells of 100 and gaps of 10 gives 330.5 / 110, so 3. The half unit
    // absorbs rounding, and the minimum of 1 keeps the divisions by `across` valid.
    const int across = columns > 0 ? columns : std::max(1, Cut<int>((room + spacing.x + 0.5f) / step.x));
    // Aligns the full width of the columns, so a short last line starts level with the others.
    const Vec2 first = padding + Vec2((room - Span(across, cellSize.x, spacing.x)) * ShareBefore(align), 0);

    for (int i = 0; i < count; ++i) {
        const Vec2 start = first + step * Vec2(i % across, i / across);
        for (const int axis : {0, 1}) PlaceAlong(*children[i], axis, start[axis], cellSize[axis]);
    }
    // Rounds up: 7 children in 3 columns take 3 lines.
    const int lines = (count + across - 1) / across;
    if (fitContent) ResizeInLayout(Owner(), 1, Span(lines, cellSize.y, spacing.y) + 2 * padding.y);
}

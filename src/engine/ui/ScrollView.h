// A window on a taller `content` child, moved by dragging or the wheel. It glides on after a flick and springs back
// from beyond its ends, on real time. The content hangs from the top edge; a ClipRect beside this hides the rest.
#pragma once

#include "engine/ui/Pointer.h"

class ScrollView final : public PointerHandler {
public:
    // 1 is the top and 0 the bottom.
    float VerticalPosition();
    void SetVerticalPosition(float position);
    void GlideTo(float position, float seconds);
    void ScrollToTop() { SetVerticalPosition(1); }
    // Moves as little as brings a descendant of the content wholly into view.
    void ScrollTo(const Object& descendant);
    // The content's vertical offset that ScrollTo would set.
    float OffsetShowing(const Object& descendant);

    void OnPress() override { Halt(); }
    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 from, Vec2 to) override;
    void OnDragEnd() override { dragging_ = false; }
    void OnWheel(float notches) override;

    Object* content = nullptr;

private:
    void OnFrame() override;
    void OnDisabled() override;
    void Halt();
    // Units of content above the top edge, from 0 to Range().
    float& Scrolled() { return content->place.offset.y; }
    float Range() const;
    float SettledRange();
    float Overshoot();

    float velocity_ = 0;  // units a second
    float draggedThisFrame_ = 0;
    float wheelLeft_ = 0;
    bool dragging_ = false;
};

// The one pointer, and the few keys. The host queues what happens; it reaches the canvas in the next input phase.
//
// A press lands on the topmost object that catches it, and goes to the PointerHandlers of that object or of the nearest
// ancestor that has any. The release reaches the same ones, even if they were hidden meanwhile. A drag past the
// threshold goes to the nearest handler that takes drags; if that is another object's, the press ends without a click.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

class TextInput;

// Its object catches the pointer within its rectangle. Points are in canvas units.
class PointerHandler : public Component {
public:
    virtual void OnPress() {}
    virtual void OnRelease() {}
    // After OnRelease, when the pointer is still over the object.
    virtual void OnClick() {}

    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(Vec2 /*from*/, Vec2 /*to*/) {}
    virtual void OnDragEnd() {}
    // Positive notches are away from the user.
    virtual void OnWheel(float /*notches*/) {}
};

// Its object keeps presses from what lies behind it. They still reach a handler on an ancestor.
class PointerBlocker final : public Component {};

class Pointer final : public Subsystem {
public:
    static Pointer& Get() { return Engine::Current().Get<Pointer>(); }
    // The object whose handlers a press at this point would reach, or null.
    static Object* ReceiverAt(Vec2 point);

    // For the host. Points are in canvas units.
    void QueuePress(Vec2 point);
    void QueueMove(Vec2 point);
    void QueueRelease(Vec2 point);
    // Ends a press without a click, as when the window loses the focus.
    void QueueCancel();
    void QueueWheel(Vec2 point, float notches);
    void QueueBack();
    void QueueText(std::string text);
    void QueueErase();
    void QueueSubmit();
    bool WantsText() const;

    bool WentDownThisFrame() const { return wentDown_; }
    bool BackPressedThisFrame() const { return backPressed_; }
    Vec2 Position() const { return position_; }

    // Null takes the keyboard away.
    void Focus(TextInput* input);

    void OnInput() override;

    float dragThresholdPixels = 10;

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void EndPress(bool mayClick);
    void ReleaseReceiver(bool mayClick);
    void QueueForFocus(std::function<void(TextInput&)> edit);

    std::vector<std::function<void()>> queue_;
    Handle<Object> receiver_;
    Handle<PointerHandler> dragTaker_;
    Handle<Component> focused_;
    Vec2 position_{0}, pressedAt_{0};
    bool down_ = false, dragging_ = false, wentDown_ = false, backPressed_ = false;
};

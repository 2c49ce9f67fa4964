/*
 * Turns queued host events into calls on handlers. The Queue methods only store closures; OnInput
 * runs them in order of arrival. Press fixes the receiver and the drag taker for the whole
 * gesture, Move may turn it into a drag, and EndPress finishes it, so each later step relies on
 * what Press remembered.
 */
#include "engine/ui/Pointer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/TextInput.h"

namespace {

void Send(Object* object, void (PointerHandler::*event)()) {
    // By index, since a handler may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        if (auto* handler = dynamic_cast<PointerHandler*>(object->Components()[i].get())) {
            Engine::Current().Guarded([&] { (handler->*event)(); });
        }
    }
}

// Starts at the object itself and climbs, passing over handlers that refuse drags, so a press on a
// button can still drag a view around it.
PointerHandler* DragTakerAbove(const Object* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->TakesDrags()) return handler;
        }
    }
    return nullptr;
}

}  // namespace

Object* Pointer::ReceiverAt(Vec2 point) {
    const Object* catcher = Canvas::CatcherAt(point);
    const PointerHandler* handler = catcher ? catcher->FindAbove<PointerHandler>() : nullptr;
    return handler ? &handler->Owner() : nullptr;
}

void Pointer::QueuePress(Vec2 point) {
    queue_.push_back([this, point] { Press(point); });
}

void Pointer::QueueMove(Vec2 point) {
    queue_.push_back([this, point] { Move(point); });
}

void Pointer::QueueRelease(Vec2 point) {
    // The move comes first so that EndPress judges the click at the point of release. It may also
    // cross the drag threshold, and then there is no click.
    QueueMove(point);
    queue_.push_back([this] { EndPress(true); });
}

void Pointer::QueueCancel() {
    queue_.push_back([this] { EndPress(false); });
}

void Pointer::QueueWheel(Vec2 point, float notches) {
    queue_.push_back([point, notches] {
        // The wheel goes to whatever takes drags under the point, whether or not a press is under
        // way.
        if (PointerHandler* taker = DragTakerAbove(Canvas::CatcherAt(point))) taker->OnWheel(notches);
    });
}

void Pointer::QueueBack() {
    queue_.push_back([this] { backPressed_ = true; });
}

void Pointer::QueueText(std::string text) {
    QueueForFocus([text = std::move(text)](TextInput& input) { input.Type(text); });
}

void Pointer::QueueErase() {
    QueueForFocus([](TextInput& input) { input.Erase(); });
}

void Pointer::QueueSubmit() {
    queue_.push_back([this] { Focus(nullptr); });
}

void Pointer::QueueForFocus(std::function<void(TextInput&)> edit) {
    queue_.push_back([this, edit = std::move(edit)] {
        // Checked when the event runs, so text goes to the field that an earlier event in the same
        // queue focused. The cast holds because Focus alone sets `focused_`, and only to a
        // TextInput.
        if (WantsText()) edit(static_cast<TextInput&>(*focused_));
    });
}

bool Pointer::WantsText() const {
    return focused_ && focused_->IsLive();
}

void Pointer::Focus(TextInput* input) {
    auto* previous = static_cast<TextInput*>(focused_.Get());
    if (previous == input) return;
    // Set before the two calls below, so code that they run already sees the new focus.
    focused_ = input;
    if (previous) previous->SetFocused(false);
    if (input) input->SetFocused(true);
}

void Pointer::OnInput() {
    wentDown_ = backPressed_ = false;
    // The queue is emptied before it is run, so an event queued by a handler waits for the next
    // input phase.
    for (const auto& event : std::exchange(queue_, {})) Engine::Current().Guarded(event);
}

void Pointer::Press(Vec2 point) {
    // A press that was never released ends first, without a click.
    EndPress(false);
    down_ = wentDown_ = true;
    position_ = pressedAt_ = point;
    receiver_ = ReceiverAt(point);
    dragTaker_ = DragTakerAbove(receiver_);
    if (focused_ && &focused_->Owner() != receiver_) Focus(nullptr);
    Send(receiver_, &PointerHandler::OnPress);
}

void Pointer::Move(Vec2 point) {
    Vec2 from = std::exchange(position_, point);
    if (!down_ || !dragTaker_ || !dragTaker_->IsLive()) return;
    if (!dragging_) {
        // Points are in canvas units but the threshold is in pixels: at 2 pixels per unit, 10
        // pixels are 5 units.
        if (glm::distance(point, pressedAt_) * Engine::Current().screen.PixelsPerUnit() <= dragThresholdPixels) return;
        dragging_ = true;
        // The first drag step starts at the press, so the distance spent on reaching the threshold
        // isn't lost.
        from = pressedAt_;
        // This also clears the receiver, so the later EndPress won't release it twice.
        if (&dragTaker_->Owner() != receiver_) ReleaseReceiver(false);
    }
    dragTaker_->OnDrag(from, point);
}

void Pointer::EndPress(bool mayClick) {
    // Makes a second call harmless when no press is under way.
    if (!std::exchange(down_, false)) return;
    const bool dragged = std::exchange(dragging_, false);
    if (dragged && dragTaker_) dragTaker_->OnDragEnd();
    ReleaseReceiver(mayClick && !dragged);
}

void Pointer::ReleaseReceiver(bool mayClick) {
    Object* receiver = std::exchange(receiver_, nullptr);
    if (!receiver) return;
    // A pressed button shrinks a little, so a pointer that stayed put counts as over it even at its very edge.
    const Object* over = ReceiverAt(position_);
    const bool slippedOff = over != receiver && position_ == pressedAt_ && receiver->IsLive() &&
                            !receiver->GlobalRect().Contains(position_);
    Send(receiver, &PointerHandler::OnRelease);
    // Asked again, since OnRelease may have switched the receiver off.
    if (mayClick && (over == receiver || slippedOff) && receiver->IsLive()) Send(receiver, &PointerHandler::OnClick);
}

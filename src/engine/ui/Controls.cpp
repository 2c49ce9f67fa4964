/*
 * Turns presses, clicks, drags and typed text into the state of the controls, and shows that state
 * through optional parts such as a mark, knob or caret, each of which may be null. Callbacks run
 * after the state has changed.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

bool Control::IsInteractable() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->Find<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable;
}

void Control::OnPress() {
    // A refused press leaves this false, which also makes its drags and its release do nothing.
    pressed_ = IsInteractable();
    if (pressed_ && onPress) onPress();
}

void Control::OnRelease() {
    // Goes by the press, not by whether the control is still interactable. The flag is cleared
    // before the callback runs.
    if (std::exchange(pressed_, false) && onRelease) onRelease();
}

void Toggle::SetOn(bool on) {
    if (mark) mark->SetActive(on);
    // The mark is set even when nothing changes; onChange hears only of a real change.
    if (std::exchange(on_, on) != on && onChange) onChange(on);
}

void Toggle::OnClick() {
    if (IsInteractable()) SetOn(!on_);
}

void Slider::SetValue(float value) {
    value_ = std::clamp(value, 0.f, 1.f);
    if (knob) knob->place.anchorMin.x = knob->place.anchorMax.x = value_;
    if (bar) bar->fill = value_;
}

void Slider::OnDrag(Vec2, Vec2 to) {
    if (!IsPressed()) return;
    const Rect travel = (knob ? *knob->Parent() : Owner()).GlobalRect();
    // With the travel starting at 100 and 400 wide, a drag to 300 gives 0.5. The minimum of 1
    // avoids dividing by zero.
    SetValue((to.x - travel.x) / std::max(travel.width, 1.f));
}

void TextInput::SetText(std::string_view text) {
    text_.clear();
    Type(text);
}

void TextInput::OnClick() {
    if (IsInteractable()) Pointer::Get().Focus(this);
}

void TextInput::Type(std::string_view text) {
    for (int count = CharacterCount(text_); !text.empty() && count < characterLimit;) {
        // The bytes are taken first, because TakeCharacter moves `text` on. Skipped control
        // characters don't count towards the limit.
        const std::string_view bytes = FirstCharacters(text, 1);
        const char32_t code = TakeCharacter(text);
        if (code < ' ' || code == 0x7F || code == 0xFFFD) continue;
        text_ += bytes;
        ++count;
    }
    Show();
}

void TextInput::Erase() {
    text_.resize(FirstCharacters(text_, CharacterCount(text_) - 1).size());
    Show();
}

void TextInput::SetFocused(bool focused) {
    focused_ = focused;
    Show();
    if (!focused && onEndEdit && IsLive()) onEndEdit(text_);
}

void TextInput::OnDisabled() {
    if (focused_) Pointer::Get().Focus(nullptr);
}

void TextInput::Show() {
    if (label) label->SetPlainText(text_);
    if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
    if (caret) caret->SetActive(focused_);
}

// One line of text that the player types after a click on it. It is shown as plain text, never read for tags.
#pragma once

#include <string_view>

#include "engine/ui/Control.h"

class Label;

class TextInput : public Control {
public:
    using Control::Control;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    void OnClick() override;
    // Control characters, broken bytes and what is over the limit are dropped.
    void Type(std::string_view text);
    void Erase();
    void SetFocused(bool focused);

    Label* label = nullptr;
    Object* placeholder = nullptr;  // shown while empty and not being edited; may be absent
    Object* caret = nullptr;        // shown while being edited; may be absent
    int characterLimit = 40;
    std::function<void(const std::string&)> onEndEdit;

private:
    void OnDisabled() override;
    void Show();

    std::string text_;
    bool focused_ = false;
};

// The kit's buttons, tabs and other controls. A control is named after the handler it calls, with its argument:
// "BtnClick_Close", "OnClickMenuTab(4)".
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "scenes/kit/Basics.h"
#include "shell/widgets/TabButton.h"

namespace kit {

using Action = std::function<void()>;

// Gold spends, Green claims and confirms, Blue shows an ad, Red destroys, Violet and Dark lead elsewhere.
enum class Hue { Gold, Violet, Green, Red, Blue, Pink, Grey, Dark };

// Makes any object a button that gives under the finger and clicks.
::Button* OnClick(Node node, std::string controlName, Action action);
// For hold-to-repeat; the control is named after the press handler.
::Button* OnHold(Node node, std::string controlName, Action press, Action release);
// A button that neither moves nor sounds, such as a whole screen to tap.
::Button* OnTap(Node node, std::string controlName, Action action);

// What a kind of button lacks is null.
struct ButtonParts {
    Object* object = nullptr;
    ::Button* button = nullptr;
    Object* content = nullptr;  // the face above the lip; it sinks when pressed
    ::Label* label = nullptr;
    ::Label* price = nullptr;
    ::Image* icon = nullptr;

    ButtonParts OnClick(std::string controlName, Action action) const;
    ButtonParts OnHold(std::string controlName, Action press, Action release) const;
};

// Lipped buttons, grey while not interactable. About 90 to 120 units high; 64 at the least.
ButtonParts BlankButton(Node parent, std::string name, const Placement& place, Hue hue);
ButtonParts Button(Node parent, std::string name, const Placement& place, Hue hue, std::string_view text);
// Without a text the icon fills the face.
ButtonParts IconButton(Node parent, std::string name, const Placement& place, Hue hue, std::string_view sprite,
                       std::string_view text = {});
// A caption, if any, over a currency ("gold", "gem", "stone", "key", "ap") and a label named `priceName`.
ButtonParts PriceButton(Node parent, std::string name, const Placement& place, std::string_view caption,
                        std::string_view currency, std::string priceName = "lbl_price", Hue hue = Hue::Gold);
ButtonParts AdButton(Node parent, std::string name, const Placement& place, std::string_view text);
// An icon on a translucent plate with its caption across the lower edge, beside the battle; about 100 x 100.
ButtonParts SideButton(Node parent, std::string name, const Placement& place, std::string_view sprite,
                       std::string_view caption);
// An icon alone, such as "icons/ui/info".
ButtonParts BareButton(Node parent, std::string name, const Placement& place, std::string_view sprite);

// Two-state looks. Give each its handler with OnClick; the behaviour sets the state.
TabButton* TwoLooks(Node parent, std::string name, const Placement& place);  // fill Obj_ON and Obj_OFF yourself
TabButton* Tab(Node parent, std::string name, const Placement& place, std::string_view text, Hue hue = Hue::Violet);
// A tab of the bottom menu, which rises when chosen.
TabButton* MenuTab(Node parent, std::string name, const Placement& place, std::string_view sprite,
                   std::string_view text);
TabButton* Switch(Node parent, std::string name, const Placement& place);  // about 150 x 68
TabButton* CheckBox(Node parent, std::string name, const Placement& place, std::string_view text);

// Looks like a CheckBox, and switches by itself.
::Toggle* Toggle(Node parent, std::string name, const Placement& place, std::string_view text, std::string controlName);
::Slider* Slider(Node parent, std::string name, const Placement& place, std::string controlName);
TextInput* TextField(Node parent, std::string name, const Placement& place, std::string_view placeholder,
                     std::string controlName);

}  // namespace kit

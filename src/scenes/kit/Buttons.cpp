/*
 * Assembles the kit's buttons and connects handlers to them. Pressable gives an object its press
 * feel and its Button, or finds the Button it already has, so OnClick and OnHold work both on
 * plain objects and on finished buttons. BlankButton adds the lipped face and a content group, and
 * the text, icon, price and ad buttons fill that group. Two canvas effects read the button's state
 * at each drawing, so nothing has to notify the look when that state changes. Side and bare
 * buttons have no lip and use the object itself as content.
 */
#include "engine/draw/Painter.h"
#include "engine/ui/CanvasEffect.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Lip.h"
#include "shell/widgets/CustomBtnClick.h"

namespace kit {

namespace {

// How far the content moves down while the button is pressed, in units.
constexpr float kSink = 7;

// Picks the face for the button's state, when it is drawn.
class ButtonFace final : public CanvasEffect {
public:
    // The three sprites are looked up once, here, and not at each drawing. Hue::Green gives
    // "ui/button_green", "ui/button_green_down" and, for the disabled look, "ui/button_grey". The
    // button and image are held by reference and must outlive the effect; BlankButton puts all
    // three on one object.
    ButtonFace(const ::Button& button, ::Image& face, Hue hue)
        : button_(button),
          face_(face),
          up_(Sprite::Find(LipSprite(hue))),
          down_(Sprite::Find(LipSprite(hue) + "_down")),
          off_(Sprite::Find(LipSprite(Hue::Grey))) {}

    void Apply(Painter&, const Rect&) override {
        // Pressed is tested first, so it wins over the grey look if both apply.
        face_.SetSprite(button_.IsPressed() ? down_ : button_.interactable ? up_ : off_);
    }

private:
    const ::Button& button_;
    ::Image& face_;
    const Sprite *up_, *down_, *off_;
};

// Goes on the content group, not on the button, so that text and icon sink while the face stays
// where it is. Only the painter's transform changes; the content's stored position does not.
class SinkWhenPressed final : public CanvasEffect {
public:
    explicit SinkWhenPressed(const ::Button& button) : button_(button) {}

    void Apply(Painter& painter, const Rect&) override {
        if (button_.IsPressed()) painter.state.transform = painter.state.transform * Affine::From({0, -kSink});
    }

private:
    const ::Button& button_;
};

// The feel comes before the button, so that a handler's own punch has the last word on the scale.
::Button& Pressable(Object& object) {
    // An object that already has a Button is returned untouched, so connecting a handler to a
    // finished button adds no second feel or Button. One made by OnTap therefore stays without
    // feel.
    if (auto* existing = object.Find<::Button>()) return *existing;
    auto& feel = object.Add<CustomBtnClick>();
    // Large objects shrink by a smaller share so that the movement looks alike: 600 units at 1.5%
    // lose 9, and 200 units at 5% lose 10. An object without a size yet counts as small.
    const bool large = std::max(object.Size().x, object.Size().y) > 400;
    feel.UseDefaultClickSound = true;
    feel.animationSpeed = 0.07f;
    feel.pointerDownSize = large ? 0.985f : 0.95f;
    feel.pointerUpSize = large ? 1 : 1.04f;
    // The scale is read now, so an object that needs one of its own should have it before it
    // becomes a button.
    feel.set_localscale = object.scale;
    feel.isSetScale = true;
    return object.Add<::Button>();
}

// The room that a text has beside an icon; generous while a layout has yet to give the button its width.
float RoomBeside(const Object& content, float iconSize) {
    // The 8 matches the row gap that both callers use. A content 200 wide with an icon of 58
    // leaves 134 for the text.
    return content.Size().x > 0 ? content.Size().x - iconSize - 8 : 240;
}

}  // namespace

std::string LipSprite(Hue hue) {
    // Indexed by the value of Hue, so the names must stay in the order of that enum.
    static constexpr const char* kNames[] = {"gold", "violet", "green", "red", "blue", "pink", "grey", "dark"};
    return std::string("ui/button_") + kNames[static_cast<int>(hue)];
}

::Button* OnClick(Node node, std::string controlName, Action action) {
    ::Button& button = Pressable(*node);
    // Name and handler are assigned, so a second call replaces those of the first.
    button.controlName = std::move(controlName);
    button.onClick = std::move(action);
    return &button;
}

::Button* OnHold(Node node, std::string controlName, Action press, Action release) {
    ::Button& button = Pressable(*node);
    button.controlName = std::move(controlName);
    button.onPress = std::move(press);
    button.onRelease = std::move(release);
    // A button made by OnTap has no CustomBtnClick, hence the test.
    if (auto* feel = node->Find<CustomBtnClick>()) {
        feel->UseClickDownPlaySound = true;
        feel->animationSpeed = 0;  // the steps of a hold punch the button themselves
    }
    return &button;
}

::Button* OnTap(Node node, std::string controlName, Action action) {
    // Adds a Button directly, without Pressable and its feel. It does not look for an existing
    // one, so use it on objects that have none.
    auto& button = node->Add<::Button>(std::move(controlName));
    button.onClick = std::move(action);
    return &button;
}

ButtonParts ButtonParts::OnClick(std::string controlName, Action action) const {
    // The kit:: is needed: inside the struct, plain OnClick would name this member. The parts are
    // returned by value, so a call can be chained straight onto a builder's result.
    kit::OnClick(object, std::move(controlName), std::move(action));
    return *this;
}

ButtonParts ButtonParts::OnHold(std::string controlName, Action press, Action release) const {
    kit::OnHold(object, std::move(controlName), std::move(press), std::move(release));
    return *this;
}

ButtonParts BlankButton(Node parent, std::string name, const Placement& place, Hue hue) {
    ::Image* face = Picture(parent, std::move(name), place, LipSprite(hue));
    Object& object = face->Owner();
    // Braces evaluate from left to right, so the Button exists before the content group is added.
    // The two effects below need both.
    ButtonParts parts{&object, &Pressable(object), &Group(object, "Content", AboveLip())};
    object.Add<ButtonFace>(*parts.button, *face, hue);
    parts.content->Add<SinkWhenPressed>(*parts.button);
    return parts;
}

ButtonParts Button(Node parent, std::string name, const Placement& place, Hue hue, std::string_view text) {
    ButtonParts parts = BlankButton(parent, std::move(name), place, hue);
    parts.label = Text(parts.content, text, Fill(), theme::ButtonText);
    return parts;
}

ButtonParts IconButton(Node parent, std::string name, const Placement& place, Hue hue, std::string_view sprite,
                       std::string_view text) {
    ButtonParts parts = BlankButton(parent, std::move(name), place, hue);
    // With an icon alone, `label` stays null.
    if (text.empty()) {
        parts.icon = Icon(parts.content, sprite, Fill(0, 3));
        return parts;
    }
    // A content 54 high gives an icon of 50; heights under 44 give 40, and those over 62 give 58.
    const float iconSize = std::clamp(parts.content->Size().y - 4, 40.f, 58.f);
    Object& row = Row(parts.content, "Row", Fill(), 8);
    parts.icon = Icon(row, sprite, Center(iconSize, iconSize));
    parts.label = RowLabel(row, "Text", theme::ButtonText, text, RoomBeside(*parts.content, iconSize));
    // RowLabel has set a one-line style. Putting the plain style back lets a text too wide for its
    // room wrap beside the icon.
    parts.label->SetStyle(theme::ButtonText);
    return parts;
}

ButtonParts PriceButton(Node parent, std::string name, const Placement& place, std::string_view caption,
                        std::string_view currency, std::string priceName, Hue hue) {
    constexpr float kIconSize = 42;
    ButtonParts parts = BlankButton(parent, std::move(name), place, hue);
    Placement lower = Fill();
    if (!caption.empty()) {
        Placement upper = Fill();
        // One value sets both edges, so caption and price meet at 52% of the height without
        // overlapping. Without a caption the price row keeps the whole face and `label` stays
        // null.
        upper.anchorMin.y = lower.anchorMax.y = 0.52f;
        parts.label = Text(parts.content, caption, upper, theme::ButtonText.Sized(29).OneLine());
    }
    Object& row = Row(parts.content, "Price", lower, 8);
    parts.icon = Icon(row, "icons/currency/" + std::string(currency), Center(kIconSize, kIconSize));
    // Starts empty; the price is filled in later, through `price` or by the label's name.
    parts.price = RowLabel(row, std::move(priceName), theme::ButtonText, {}, RoomBeside(*parts.content, kIconSize));
    return parts;
}

ButtonParts AdButton(Node parent, std::string name, const Placement& place, std::string_view text) {
    return IconButton(parent, std::move(name), place, Hue::Blue, "icons/ui/ad", text);
}

ButtonParts SideButton(Node parent, std::string name, const Placement& place, std::string_view sprite,
                       std::string_view caption) {
    Object& object = Picture(parent, std::move(name), place, "ui/side_plate")->Owner();
    // Content and object are the same here, with neither face nor sink effect, so a press shows
    // only through the feel's scaling and the plate does not turn grey.
    ButtonParts parts{&object, &Pressable(object), &object};
    parts.icon = Icon(object, sprite, Fill(13, 7, 13, 19));
    parts.label = Text(object, caption, BottomBand(34, -16).At(0, -16), theme::Caption.OneLine());
    return parts;
}

ButtonParts BareButton(Node parent, std::string name, const Placement& place, std::string_view sprite) {
    Object& object = Group(parent, std::move(name), place);
    return {.object = &object, .button = &Pressable(object), .content = &object, .icon = Icon(object, sprite, Fill())};
}

}  // namespace kit

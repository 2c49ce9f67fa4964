/*
 * Builds the two-state controls, the slider and the text field. The tabs, the switch and the check
 * box share one scheme: TwoLooks makes a TabButton with an empty OFF look and an empty, hidden ON
 * look, and its caller then fills them. Toggle, Slider and TextField instead put a component of
 * their own on the object and hand it the parts that it works with.
 */
#include "scenes/kit/Controls.h"
#include "scenes/kit/Lip.h"
#include "scenes/kit/Motion.h"

namespace kit {

namespace {

constexpr float kBoxSize = 56;

void LipWithText(Object& look, Hue hue, std::string_view text, const TextStyle& style) {
    look.Add<::Image>(LipSprite(hue));
    Text(look, text, AboveLip(), style);
}

void SwitchLook(Object& look, bool on) {
    // The knob is as wide as the switch is high, with 68 for a look that reports no height. The
    // text keeps clear of the knob's side: the right when on, the left when off.
    const float knob = look.Size().y > 0 ? look.Size().y : 68;
    Picture(look, "Rim", Fill(0, 2), "ui/capsule", theme::Ink);
    Picture(look, "Track", Fill(5, 7), "ui/capsule", on ? Color::Hex(0x35c7a0) : theme::Night);
    Text(look, on ? "ON" : "OFF", on ? Fill(14, 0, knob, 0) : Fill(knob, 0, 14, 0),
         on ? theme::Caption.OneLine() : theme::Small.OneLine());
    Icon(look, "ui/knob", on ? Right(knob, knob) : Left(knob, knob))->color = on ? Color::White : theme::Muted;
}

void BoxWithText(Object& object, std::string_view text) {
    ::Image* rim = Picture(object, "Box", Left(kBoxSize, kBoxSize), "ui/round", theme::Selection);
    rim->borderScale = 0.7f;
    // The inner square is 48 against the rim's 56, so its corners are scaled down as well, to keep
    // the rim even round them.
    Picture(rim, "Inside", Fill(4), "ui/round", theme::Night)->borderScale = 0.52f;
    Text(object, text, Fill(kBoxSize + 14, 0, 0, 0), theme::Body.Sized(30).Left());
}

Object& CheckMark(Object& parent) {
    return PopIn(Icon(parent, "icons/ui/check", Left(kBoxSize + 4, kBoxSize + 4).At(2, 4)), 0.4f);
}

}  // namespace

TabButton* TwoLooks(Node parent, std::string name, const Placement& place) {
    Object& object = Group(parent, std::move(name), place);
    auto& tab = object.Add<TabButton>();
    tab.Obj_OFF = &Group(object, "OFF");
    tab.Obj_ON = Hidden(Group(object, "ON"));
    return &tab;
}

TabButton* Tab(Node parent, std::string name, const Placement& place, std::string_view text, Hue hue) {
    TabButton* tab = TwoLooks(parent, std::move(name), place);
    LipWithText(*tab->Obj_ON, hue, text, theme::ButtonText.Sized(31));
    LipWithText(*tab->Obj_OFF, Hue::Dark, text, theme::Small.Sized(31));
    return tab;
}

TabButton* MenuTab(Node parent, std::string name, const Placement& place, std::string_view sprite,
                   std::string_view text) {
    TabButton* tab = TwoLooks(parent, std::move(name), place);
    Icon(tab->Obj_OFF, sprite, Bottom(88, 88).At(0, 56));
    Text(tab->Obj_OFF, text, BottomBand(36, 8).At(0, 20), theme::Small.Sized(29).OneLine());

    ::Image* raised = Picture(tab->Obj_ON, "Raised", Fill(6, -14, 6, 4), LipSprite(Hue::Violet));
    PopIn(raised, 0.9f, 0.18f);
    // Counted from the tab's bottom, this centre is 4 + 54 + 52 = 110, against 100 in the OFF
    // look, so the icon of the chosen tab stands 10 higher. As a child of `raised` it pops in with
    // it.
    Icon(raised, sprite, Bottom(108, 108).At(0, 52));
    Text(raised, text, BottomBand(36, 12).At(0, 18), theme::Caption.Sized(29).OneLine());
    return tab;
}

TabButton* Switch(Node parent, std::string name, const Placement& place) {
    TabButton* tab = TwoLooks(parent, std::move(name), place);
    SwitchLook(*tab->Obj_ON, true);
    SwitchLook(*tab->Obj_OFF, false);
    return tab;
}

TabButton* CheckBox(Node parent, std::string name, const Placement& place, std::string_view text) {
    TabButton* tab = TwoLooks(parent, std::move(name), place);
    // The box and its text go on the tab itself and show in both states; only the mark belongs to
    // a look, and OFF stays empty.
    BoxWithText(tab->Owner(), text);
    CheckMark(*tab->Obj_ON);
    // TwoLooks made ON before the box was added, so without this the mark would lie under the box.
    tab->Obj_ON->MoveToFront();
    return tab;
}

::Toggle* Toggle(Node parent, std::string name, const Placement& place, std::string_view text,
                 std::string controlName) {
    Object& object = Group(parent, std::move(name), place);
    BoxWithText(object, text);
    auto& toggle = object.Add<::Toggle>(std::move(controlName));
    toggle.mark = Hidden(CheckMark(object));
    return &toggle;
}

::Slider* Slider(Node parent, std::string name, const Placement& place, std::string controlName) {
    Object& object = Picture(parent, std::move(name), place, "ui/capsule", theme::Selection)->Owner();
    Picture(object, "Track", Fill(4), "ui/capsule", theme::Night);
    const float knob = object.Size().y;
    auto& slider = object.Add<::Slider>(std::move(controlName));
    // The knob travels in a group that is half a knob shorter at each end, so it never leaves the
    // capsule. In a slider of 400 x 60 the travel is 340, and the knob, 52 wide, stops 4 short of
    // either end. The placement must give a height, as the knob's size comes from it.
    slider.knob = &Icon(Group(object, "Travel", Fill(knob / 2, 0)), "ui/knob", Center(knob - 8, knob - 8))->Owner();
    Icon(slider.knob, "icons/ui/arrow_right", Fill(knob / 5));
    slider.SetValue(0);
    return &slider;
}

TextInput* TextField(Node parent, std::string name, const Placement& place, std::string_view placeholder,
                     std::string controlName) {
    Object& object = Picture(parent, std::move(name), place, "ui/round", theme::Selection)->Owner();
    Picture(object, "Inside", Fill(4), "ui/round", theme::Night)->borderScale = 0.82f;
    auto& input = object.Add<TextInput>(std::move(controlName));
    input.placeholder = &Text(object, placeholder, Fill(24, 6), theme::Small.Sized(32).Left().OneLine())->Owner();
    // Label and caret share a row, so the caret stands 3 units after the text and needs no placing
    // of its own.
    Object& line = Row(object, "Line", Fill(24, 6), 3, Align::Start);
    // The 200 keeps room for text when the line reports little or no width.
    input.label = RowLabel(line, "lbl_input", theme::Heading.Sized(34), {}, std::max(line.Size().x, 200.f));
    input.caret = Hidden(Blink(Group(line, "Caret", Center(4, 40)).Add<::Image>(theme::Gold), 0, 1));
    return &input;
}

}  // namespace kit

/*
 * Assembles interface pieces under a parent that the caller passes in and returns pointers to the
 * parts that a behaviour drives later; the objects themselves live in the tree below that parent.
 * Larger pieces are made from smaller ones: PageTabs puts a Dot and a TabLock on its tabs, and
 * Popup stacks a Veil, a window and a Ribbon. Siblings added later lie on top, so the order of the
 * calls within a function matters.
 */
#include "scenes/kit/Pieces.h"

#include "scenes/kit/Lip.h"
#include "scenes/kit/Motion.h"

namespace kit {

namespace {

// More than any notch, gesture bar or side margin.
constexpr float kBeyondScreen = 1200;

Object* HiddenMark(Object& mark) {
    return Hidden(mark.Add<OutsideLayout>());
}

// The parent less a margin that is a share of its size.
Placement Inset(float share) {
    // Inset(0.12f) spans 0.12 to 0.88 of the parent, 76% of it each way; a share of 0.5 or more
    // would leave nothing.
    return {Vec2(share), Vec2(1 - share)};
}

// Its two looks say different things: what it does, and that it is done.
TabButton* StateTab(Node parent, std::string name, const Placement& place, std::string_view off, std::string_view on) {
    TabButton* tab = TwoLooks(parent, std::move(name), place);
    tab->Obj_OFF->Add<::Image>(LipSprite(Hue::Gold));
    Text(tab->Obj_OFF, off, AboveLip(), theme::ButtonText.Sized(31).OneLine());
    tab->Obj_ON->Add<::Image>(LipSprite(Hue::Green));
    Text(tab->Obj_ON, on, AboveLip(), theme::ButtonText.Sized(31).OneLine());
    return tab;
}

}  // namespace

Object* Dot(Node parent, std::string name, Vec2 shift) {
    // TopRight puts the centre 17 in from the corner and the 8 brings that down to 9, so the dot
    // overhangs both edges by 8 before `shift` is added.
    const Placement place = TopRight(34, 34).At(8 + shift.x, 8 + shift.y);
    return HiddenMark(Pulse(Picture(parent, std::move(name), place, "ui/dot"), 0.14f, 1.1f));
}

Object* Finger(Node parent, std::string name, const Placement& place, float degrees) {
    Object& tip = Group(parent, std::move(name), place);
    // The turn is on the group and not on the icon, so the hand swings about the group's middle.
    // The icon is 104 high and centred 44 below that point, so its top edge ends 8 above it; a
    // placement of size 0 will do.
    tip.rotation = degrees;
    Bob(Icon(tip, "icons/ui/finger", Center(104, 104).At(8, -44)), {0, -22}, 0.7f);
    return HiddenMark(tip);
}

Object* Highlight(Node parent, std::string name, Color color) {
    return HiddenMark(Blink(Picture(parent, std::move(name), Fill(-5), "ui/outline", color), 0.6f));
}

Object& Cover(Node parent, std::string name, bool thick) {
    Object& cover = Block(Picture(parent, std::move(name), Fill(), thick ? "ui/cover_thick" : "ui/cover"));
    cover.Add<OutsideLayout>();
    return cover;
}

LockParts LockCover(Node parent, std::string name, std::string labelName, std::string_view text) {
    Object& cover = Cover(parent, std::move(name), !labelName.empty());
    const Vec2 size = cover.Size();
    // Just over half the height, within limits: a cover 100 high gets 55, one 60 high gets 44
    // instead of 33, one 200 high gets 72 instead of 110.
    const float padlock = std::clamp(size.y * 0.55f, 44.f, 72.f);
    Object& row = Row(cover, "Row", Fill(8, 4), 12);
    Icon(row, "icons/ui/lock", Center(padlock, padlock));
    // The label stays null here. Below, the text gets the width that the padlock leaves: a cover
    // of 300 x 100 gives 300 - 55 - 40 = 205, where the 40 covers the margins, the gap of 12 and
    // some slack. A width of 0 falls back to 600.
    if (labelName.empty()) return {&cover};

    ::Label* label = RowLabel(row, std::move(labelName), {}, text, size.x > 0 ? size.x - padlock - 40 : 600);
    label->SetStyle(theme::Body.Sized(30).Outlined());
    return {&cover, label};
}

// The name is dim, as that of a tab not chosen, and has the tab's whole width, as its own caption has, so that it reads
// at the same size; the padlock hangs on the corner, as a notice dot does on the other. The cover is opaque, so that
// the tab's own caption doesn't show through.
// The padlock stands on the middle of the tab's top edge: on a corner it met the notice dot of the tab beside, and
// beside the caption it shrank it.
LockParts TabLock(Node tab, std::string name, std::string_view text) {
    constexpr float Padlock = 36, Overhang = 22, Margin = 10;
    Object& cover = Cover(tab, std::move(name), true);
    Picture(cover, "Backing", Fill(), "ui/panel");
    // Top centres it 18 below the edge and the shift lifts it to 4 above, so 22 units stand out
    // and 14 lie on the tab.
    Icon(cover, "icons/ui/lock", Top(Padlock, Padlock).At(0, Overhang));
    const Placement room = Fill(Margin, 4);
    return {&cover, Label(cover, "lbl_locked", room, theme::Small.Sized(30).OneLine(), text)};
}

// The padlock takes the picture's place, over the caption.
LockParts MenuTabLock(Node tab, std::string name, std::string_view text) {
    Object& cover = Cover(tab, std::move(name), true);
    // Its centre is 32 + 68 = 100 above the bottom, as is that of the icon in MenuTab's OFF look,
    // 44 + 56. The caption's band and size repeat that look's too, so change both functions
    // together.
    Icon(cover, "icons/ui/lock", Bottom(64, 64).At(0, 68));
    return {&cover, Label(cover, "lbl_locked", BottomBand(36, 8).At(0, 20), theme::Small.Sized(29).OneLine(), text)};
}

PageTabParts PageTabs(Node parent, int pages, float height, const PageTabNames& names,
                      const std::function<void(int)>& choose, Action useShown) {
    PageTabParts parts;
    Object& row = Row(parent, "Pages", TopLeft(420, height), 14, Align::Start);
    for (int page = 0; page < pages; ++page) {
        const std::string number = std::to_string(page + 1);
        TabButton* tab = Tab(row, names.tab + number, Center(124, height), number);
        // `choose` is copied into the handler, which runs long after the reference has gone.
        OnClick(tab, names.handler + "(" + std::to_string(page) + ")", [choose, page] { choose(page); });
        parts.tabs.push_back(tab);
        parts.dots.push_back(Dot(tab, names.dot + number));
        if (page > 0) parts.locks.push_back(TabLock(tab, names.lock + number, number).object);
    }
    parts.inUse = StateTab(parent, names.inUse, TopRight(250, height), "장착", "장착중");
    OnClick(parts.inUse, names.inUseHandler, std::move(useShown));
    return parts;
}

GaugeParts Gauge(Node parent, std::string name, const Placement& place, BarHue hue, std::string labelName) {
    // In the order of BarHue, whose value is the index: a hue added there needs its name at the
    // same place here, or the lookup takes the wrong sprite or reads past the end.
    static constexpr const char* kNames[] = {"gold", "red", "blue", "green", "violet", "pink", "white"};
    ::Image* track = Picture(parent, std::move(name), place, "ui/bar_track");
    const Placement inside = Fill(std::clamp(track->Owner().Size().y / 7, 3.f, 6.f));
    GaugeParts parts{&track->Owner()};
    parts.trail = Picture(track, "Trail", inside, "ui/bar_white", Color::Hex(0xfff1d6));
    parts.trail->fill = 0;
    parts.bar = Picture(track, "Bar", inside, std::string("ui/bar_") + kNames[static_cast<int>(hue)]);
    // As large as the height allows, which keeps the ends round.
    track->borderScale = parts.trail->borderScale = parts.bar->borderScale = 4;
    // The negative margin makes the label 12 units higher than the track, which leaves the text
    // room on a thin bar.
    if (!labelName.empty()) parts.label = Label(track, std::move(labelName), Fill(8, -6), theme::Caption.OneLine());
    return parts;
}

AmountParts CurrencyPill(Node parent, std::string labelName, const Placement& place, std::string_view currency) {
    Object& pill = Picture(parent, "Pill_" + std::string(currency), place, "ui/pill")->Owner();
    // In a pill 68 high the icon is 74, so it stands out 3 above and below and 2 on the left. The
    // label starts at 78, 6 clear of it.
    const float icon = pill.Size().y + 6;
    return {&pill, Icon(pill, "icons/currency/" + std::string(currency), Left(icon, icon).At(-2, 0)),
            Label(pill, std::move(labelName), Fill(icon + 4, 2, 26, 2), theme::Heading.Sized(36).Right().OneLine())};
}

AmountParts IconAmount(Node parent, std::string labelName, const Placement& place, std::string_view sprite,
                       const TextStyle& style, Align align) {
    Object& row = Row(parent, "Amount", place, 8, align);
    const Vec2 size = row.Size();
    return {&row, Icon(row, sprite, Center(size.y, size.y)),
            RowLabel(row, std::move(labelName), style, {}, size.x > 0 ? size.x - size.y - 8 : 300)};
}

CellParts ItemCell(Node parent, std::string name, const Placement& place, std::string prefix, std::string labelName) {
    Object& cell = Group(parent, std::move(name), place);
    CellParts parts{&cell, GradeFrame(cell, "Grade", Fill()), Icons(cell, "Icon", Inset(0.12f), std::move(prefix))};
    if (!labelName.empty()) {
        parts.label =
            Label(cell, std::move(labelName), BottomBand(32, 4, 9).At(0, 5), theme::Caption.Right().OneLine());
    }
    return parts;
}

::Label* Ribbon(Node parent, std::string labelName, const Placement& place, std::string_view text) {
    ::Image* ribbon = Picture(parent, "Ribbon", place, "ui/ribbon");
    return Label(ribbon, std::move(labelName), Fill(70, 10, 70, 34), theme::Title.Sized(44), text);
}

Object& Veil(Node parent, Color color) {
    return FadeIn(Sheet(parent, "Veil", Fill(-kBeyondScreen), color));
}

PopupParts Popup(Node parent, std::string name, Vec2 size, std::string_view title, std::string titleName) {
    PopupParts parts{&parent->AddHiddenChild(std::move(name), Fill())};
    // Comes first, so that the window lies over it and the window's Block keeps taps from reaching
    // the veil, where OnClose puts the closing tap.
    parts.veil = &Veil(parts.object);
    parts.window = &PopIn(Block(Picture(parts.object, "Window", Center(size.x, size.y), "ui/window")));
    Picture(parts.window, "Light", TopBand(std::min(size.y / 2, 260.f), 50).At(0, -19), "ui/window_light");
    parts.body = &Group(parts.window, "Body", Fill(40, title.empty() ? 44 : 86, 40, 44));
    if (!title.empty()) {
        const Placement ribbon = Top(std::min(size.x - 200, 620.f), 116).At(0, 42);
        parts.title = Ribbon(parts.window, std::move(titleName), ribbon, title);
        // The ribbon stands 42 above the window, beyond the reach of the window's own Block;
        // without this, a tap there would fall through to the veil and close the popup.
        Block(parts.title->Owner().Parent());
    }
    return parts;
}

::Button* PopupParts::OnClose(std::string controlName, Action action) const {
    // Captures the root pointer and not `this`, because PopupParts may be a local of the caller
    // that is gone when the button is pressed.
    if (!action) action = [root = object] { root->SetActive(false); };
    ::Button* close = IconButton(window, "Btn_Close", TopRight(88, 88).At(14, 24), Hue::Red, "icons/ui/close")
                          .OnClick(std::move(controlName), std::move(action))
                          .button;
    // Goes through the button, so that both ways of closing run the same action, and does nothing
    // while the button isn't live.
    OnTap(veil, {}, [close] {
        if (close->IsLive()) close->OnClick();
    });
    return close;
}

}  // namespace kit

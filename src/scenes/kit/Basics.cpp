/*
 * Builds interface objects as children of a given parent and attaches the components that make
 * them surfaces, texts, pictures or layouts. The builders go through Group, which creates the
 * child. Picture adds an image to it, Label a text and AddLine a layout group, and the richer
 * pieces combine these three. A scrolling list or grid is a clipped view around a content object
 * that has its own layout. Apart from two constants nothing is kept here: what a call makes lives
 * in the object tree, and the caller gets a reference or pointer into it.
 */
#include "scenes/kit/Basics.h"

#include "engine/ui/CanvasEffect.h"
#include "scenes/kit/Motion.h"

namespace kit {

namespace {

// The frame height at which GradeFrame draws its border at scale 1.
constexpr float kGradeFrameSize = 132;
// Room above a list's first row and below its last, for what sticks out of them.
constexpr float kListPadding = 8;

// Picture answers the image component, which Node turns into its owner, so the sprite and the
// pointer blocker end up on the same object.
Object& Surface(Node parent, std::string name, const Placement& place, std::string_view sprite) {
    return Block(Picture(parent, std::move(name), place, sprite));
}

LayoutGroup& AddLine(Object& object, LayoutGroup::Kind kind, float gap, Align align) {
    auto& layout = object.Add<LayoutGroup>(kind, gap);
    layout.align = align;
    return layout;
}

// `content` must already have its LayoutGroup, which Column and Grid add before this runs. It must
// also be a child of `view`, so that the view's clip applies to it.
ScrollView* Scrolling(Object& view, Object& content) {
    auto& layout = content.Get<LayoutGroup>();
    layout.fitContent = true;
    layout.padding.y = kListPadding;
    view.Add<ClipRect>();
    auto& scroll = view.Add<ScrollView>();
    scroll.content = &content;
    return &scroll;
}

// The content hangs from the view's top edge with no height of its own; fitContent in Scrolling
// lets the layout supply it. With the pivot at the top (y = 1), added rows extend the content
// downwards and leave its top in place.
Placement HangingContent() {
    return Pivoted(TopBand(0), {0.5f, 1});
}

}  // namespace

Object* Hidden(Node node) {
    node->SetActive(false);
    return &*node;
}

Object& Block(Node node) {
    return node->Add<PointerBlocker>().Owner();
}

Object& Group(Node parent, std::string name, const Placement& place) {
    return parent->AddChild(std::move(name), place);
}

// The image is made from a colour alone, without a sprite, hence the square corners.
Object& Sheet(Node parent, std::string name, const Placement& place, Color color) {
    return Block(Group(parent, std::move(name), place).Add<::Image>(color));
}

Object& Well(Node parent, std::string name, const Placement& place) {
    return Surface(parent, std::move(name), place, "ui/well");
}

Object& Panel(Node parent, std::string name, const Placement& place) {
    return Surface(parent, std::move(name), place, "ui/panel");
}

Object& Card(Node parent, std::string name, const Placement& place) {
    return Surface(parent, std::move(name), place, "ui/card");
}

Object& LitCard(Node parent, std::string name, const Placement& place) {
    return Surface(parent, std::move(name), place, "ui/card_lit");
}

// Uses Picture rather than Surface, because Surface would add a blocker and stop presses meant for
// the battle behind. Bubble does the same.
Object& Plate(Node parent, std::string name, const Placement& place) {
    return Picture(parent, std::move(name), place, "ui/plate")->Owner();
}

Object& Bubble(Node parent, std::string name, const Placement& place) {
    Object& bubble = Picture(parent, std::move(name), place, "ui/bubble")->Owner();
    // The tail is a child of the bubble but hangs below its edge, so it is marked to stay out of
    // any layout that arranges the bubble's contents.
    Picture(bubble, "Tail", Bottom(48, 36).At(-8, -27), "ui/bubble_tail")->Owner().Add<OutsideLayout>();
    return bubble;
}

::Label* Label(Node parent, std::string name, const Placement& place, const TextStyle& style, std::string_view text) {
    // The leading :: picks the engine's component type; inside this namespace, plain Label means
    // this function. The same goes for Image, Button and the other shared names.
    return &Group(parent, std::move(name), place).Add<::Label>(text, style);
}

::Label* Text(Node parent, std::string_view text, const Placement& place, const TextStyle& style) {
    return Label(parent, "Text", place, style, text);
}

::Label* RowLabel(Node row, std::string name, const TextStyle& style, std::string_view text, float widest) {
    ::Label* label = Label(row, std::move(name), Tall(), style.OneLine(), text);
    // Tall() gives no width, so the label takes its width from the text, up to `widest`.
    label->GrowInWidth(widest);
    return label;
}

::Label* Paragraph(Node column, std::string name, const TextStyle& style, std::string_view text) {
    ::Label* label = Label(column, std::move(name), Wide(0, 12), style, text);
    // The placement starts at height 0; without this the column would reserve no room for the
    // text.
    label->GrowInHeight();
    return label;
}

::Label* SectionTitle(Node parent, std::string_view text, const Placement& place) {
    // The row arranges its children in the order they are added, so the calls below read from left
    // to right: line, star, text, star, line.
    Object& row = Row(parent, "SectionTitle", place, 16);
    const auto ornament = [&row] { Picture(row, "Star", Center(26, 26), "ui/sparkle", theme::Gold); };
    Divider(row, Center(130, 4));
    ornament();
    ::Label* label = RowLabel(row, "Text", theme::Heading.Sized(34), text, 480);
    ornament();
    Divider(row, Center(130, 4));
    return label;
}

::Label* Badge(Node parent, std::string name, const Placement& place, std::string_view text, Color color) {
    ::Image* rim = Picture(parent, std::move(name), place, "ui/capsule", theme::Ink);
    // The face is inset by 4 units on the darker capsule, which leaves that capsule visible as a
    // rim. The text is added after the face so that it is drawn over it. Callers get the label,
    // whose owner is a child of the rim: hiding that owner leaves the empty capsule showing.
    Picture(rim, "Face", Fill(4), "ui/capsule", color);
    return Text(rim, text, Fill(12, 2), theme::Caption.Sized(26).OneLine());
}

::Image* Picture(Node parent, std::string name, const Placement& place, std::string_view sprite, Color tint) {
    auto& image = Group(parent, std::move(name), place).Add<::Image>(sprite);
    image.color = tint;
    return &image;
}

::Image* Icon(Node parent, std::string_view sprite, const Placement& place) {
    ::Image* image = Picture(parent, "Icon", place, sprite);
    image->keepAspect = true;
    return image;
}

IconSet* Icons(Node parent, std::string name, const Placement& place, std::string prefix) {
    return &Group(parent, std::move(name), place).Add<IconSet>(std::move(prefix));
}

IconSet* GradeFrame(Node parent, std::string name, const Placement& place, int grade) {
    IconSet* frame = Icons(parent, std::move(name), place, "ui/grade_");
    frame->Show(grade);
    // The border shrinks and grows with the frame: a height of 66 gives 0.5, 132 gives 1, and 200
    // would give about 1.52 but is held at 1.4. A frame that has no height yet, as when a layout
    // is still to size it, keeps the default scale.
    if (const float height = frame->Owner().Size().y; height > 0) {
        frame->borderScale = std::min(height / kGradeFrameSize, 1.4f);
    }
    return frame;
}

::Image* Glow(Node parent, const Placement& place, Color color) {
    ::Image* glow = Picture(parent, "Glow", place, "ui/glow", color);
    glow->additive = true;
    return glow;
}

Object& Shine(Node parent, const Placement& place, Color color) {
    Object& shine = Group(parent, "Shine", place);
    Spin(Picture(shine, "Rays", Fill(), "ui/rays", color.WithAlpha(color.a * 0.7f)), -18);
    Pulse(Glow(shine, Fill(), color.WithAlpha(color.a * 0.5f)), 0.1f, 2);
    return shine;
}

::Image* Divider(Node parent, const Placement& place) {
    return Picture(parent, "Divider", place, "ui/band", theme::Selection.WithAlpha(0.55f));
}

Object& Row(Node parent, std::string name, const Placement& place, float gap, Align align) {
    return AddLine(Group(parent, std::move(name), place), LayoutGroup::Kind::Row, gap, align).Owner();
}

Object& Column(Node parent, std::string name, const Placement& place, float gap, Align align) {
    return AddLine(Group(parent, std::move(name), place), LayoutGroup::Kind::Column, gap, align).Owner();
}

Object& EvenRow(Node parent, std::string name, const Placement& place, float gap) {
    Object& row = Row(parent, std::move(name), place, gap);
    // Row has already added the layout group, so it is fetched and adjusted here, not added again.
    row.Get<LayoutGroup>().shareEqually = true;
    return row;
}

Object& Grid(Node parent, std::string name, const Placement& place, Vec2 cell, float gap, int columns) {
    LayoutGroup& layout = AddLine(Group(parent, std::move(name), place), LayoutGroup::Kind::Grid, gap, Align::Center);
    layout.cellSize = cell;
    layout.columns = columns;
    return layout.Owner();
}

ScrollView* ScrollList(Node parent, std::string name, const Placement& place, float gap) {
    Object& view = Group(parent, std::move(name), place);
    // The column is created under the view first, and only then wired to the scroll view.
    return Scrolling(view, Column(view, "Content", HangingContent(), gap));
}

ScrollView* ScrollGrid(Node parent, std::string name, const Placement& place, Vec2 cell, float gap, int columns) {
    Object& view = Group(parent, std::move(name), place);
    return Scrolling(view, Grid(view, "Content", HangingContent(), cell, gap, columns));
}

}  // namespace kit

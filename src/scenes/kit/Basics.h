// The kit's surfaces, texts, pictures and layouts. What holds other things is returned as an Object&, and what a
// behaviour's field points at as a pointer.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Theme.h"
#include "shell/widgets/IconSet.h"

namespace kit {

// An object, given as itself or as anything that the kit returns.
class Node {
public:
    Node(Object& object) : object_(&object) {}
    Node(Object* object) : object_(object) {}
    Node(const Component& component) : object_(&component.Owner()) {}
    Node(const Component* component) : object_(&component->Owner()) {}
    template <class Parts>
    requires requires(Parts parts) { parts.object; }
    Node(const Parts& parts) : object_(parts.object) {}

    Object& operator*() const { return *object_; }
    Object* operator->() const { return object_; }

private:
    Object* object_;
};

// Hides it, and answers it for an Obj_ field.
Object* Hidden(Node node);
// Keeps presses from what lies behind it.
Object& Block(Node node);

// Holds things and shows nothing.
Object& Group(Node parent, std::string name, const Placement& place = Fill());
// Surfaces, from dark to light. All of them block the pointer.
Object& Sheet(Node parent, std::string name, const Placement& place, Color color = theme::Panel);  // square corners
Object& Well(Node parent, std::string name, const Placement& place);     // sunken: behind an icon or a list
Object& Panel(Node parent, std::string name, const Placement& place);    // stands by itself
Object& Card(Node parent, std::string name, const Placement& place);     // a row or section on a panel
Object& LitCard(Node parent, std::string name, const Placement& place);  // the chosen one
// These two lie over the battle and let the pointer through.
Object& Plate(Node parent, std::string name, const Placement& place);   // dark and translucent
Object& Bubble(Node parent, std::string name, const Placement& place);  // white, with a tail below; use theme::Ink text

::Label* Label(Node parent, std::string name, const Placement& place, const TextStyle& style = theme::Body,
               std::string_view text = {});
// A label whose text no code changes.
::Label* Text(Node parent, std::string_view text, const Placement& place, const TextStyle& style = theme::Body);
// A label in a Row, as wide as its text.
::Label* RowLabel(Node row, std::string name, const TextStyle& style, std::string_view text = {}, float widest = 400);
// A heading between two fading lines.
::Label* SectionTitle(Node parent, std::string_view text, const Placement& place);
// A word on a small coloured capsule: "NEW", "MAX", "x2".
::Label* Badge(Node parent, std::string name, const Placement& place, std::string_view text,
               Color color = theme::Notice);

// Stretched or nine-sliced over the placement. The white sprites of content/art/ui take the tint.
::Image* Picture(Node parent, std::string name, const Placement& place, std::string_view sprite, Color tint = {});
// Keeps its shape.
::Image* Icon(Node parent, std::string_view sprite, const Placement& place);
// `prefix` is such as "icons/skill/".
IconSet* Icons(Node parent, std::string name, const Placement& place, std::string prefix);
IconSet* GradeFrame(Node parent, std::string name, const Placement& place, int grade = 0);
::Image* Glow(Node parent, const Placement& place, Color color);
// A glow with turning rays, behind a reward.
Object& Shine(Node parent, const Placement& place, Color color = theme::Gold);
::Image* Divider(Node parent, const Placement& place);

// Children keep their own sizes.
Object& Row(Node parent, std::string name, const Placement& place, float gap = 12, Align align = Align::Center);
Object& Column(Node parent, std::string name, const Placement& place, float gap = 12, Align align = Align::Start);
// Children share the width equally; place them with Tall().
Object& EvenRow(Node parent, std::string name, const Placement& place, float gap = 12);
// As many columns as fit, unless told; centred.
Object& Grid(Node parent, std::string name, const Placement& place, Vec2 cell, float gap = 12, int columns = 0);

// Add rows, placed with Wide(height), or cells to the view's `content`.
ScrollView* ScrollList(Node parent, std::string name, const Placement& place, float gap = 10);
ScrollView* ScrollGrid(Node parent, std::string name, const Placement& place, Vec2 cell, float gap = 12,
                       int columns = 0);
// A label in a Column or a ScrollList's content, as high as its text.
::Label* Paragraph(Node column, std::string name, const TextStyle& style = theme::Body, std::string_view text = {});

}  // namespace kit

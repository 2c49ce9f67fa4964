// Text in its object's rectangle, with <color> and <size> tags, an outline, wrapping and best fit. Setting the text
// only stores it: the lines are worked out when they are drawn or asked about.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Drawable.h"
#include "engine/ui/Align.h"
#include "engine/ui/text/TextLayout.h"

struct TextStyle {
    float size = 32;
    Color color;
    float outline = 0;  // canvas units
    Color outlineColor = Color::Hex(0x221433);
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    bool wrap = true;
    float smallestSize = 20;  // a text that is too long shrinks, down to this
    float lineSpacing = 1.28f;

private:
    // Ahead of its callers: clang evaluates them in the constants of other headers before it has seen a later body.
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }

public:
    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Outlined() const { return With(&TextStyle::outline, 2 + size / 14); }
    constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Start); }
    constexpr TextStyle Right() const { return With(&TextStyle::align, Align::End); }
    constexpr TextStyle Top() const { return With(&TextStyle::verticalAlign, Align::Start); }
    constexpr TextStyle OneLine() const { return With(&TextStyle::wrap, false); }
};

class Label : public Drawable {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    // For text from outside, such as a nickname: tags in it are shown as they are.
    void SetPlainText(std::string_view text);

    // The style's colour is only where `color` starts.
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);

    // The object's width follows the text, up to a limit; for a label in a row.
    void GrowInWidth(float widest);
    // The object's height follows the text; for a label in a column or a scroll view.
    void GrowInHeight();
    // For a layout that changed the box across the growth, in which the text may shrink less or more.
    void Remeasure() { Invalidate(); }

    // False when the text sticks out of the rectangle even at its smallest size.
    bool Fits() { return Layout().fits; }
    Vec2 TextSize() { return Layout().size; }
    // Where the text lies in the object's local rectangle, as it is aligned there.
    Rect TextRect() { return TextRectIn(Owner().LocalRect()); }
    // The same, for a walk down the tree that knows the object's local rectangle already.
    Rect TextRectIn(const Rect& localRect);
    // The size of its largest character once shrunk to fit, in canvas units.
    float ShownSize();

    void Draw(Painter& painter) override;

private:
    enum class Growth { None, Width, Height };

    void OnEnabled() override;
    void OnLayout() override;
    void Store(std::string_view text, bool rich);
    void Invalidate();
    const TextLayout& Layout() { return LayoutIn(Owner().Size()); }
    // In a rectangle of the object's size.
    const TextLayout& LayoutIn(Vec2 box);
    void DrawGlyphs(Painter& painter, const Rect& rect, float outline) const;

    std::string text_;
    TextStyle style_;
    TextLayout layout_;
    Vec2 laidOutIn_{0};
    Growth growth_ = Growth::None;
    float widest_ = 0;
    bool rich_ = true;
    bool stale_ = true;
};

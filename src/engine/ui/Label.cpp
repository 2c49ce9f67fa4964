/*
 * Stores text and style, works out the lines lazily and paints them glyph by glyph. A change only
 * marks the layout stale; LayoutIn rebuilds it when the lines are next needed, or when the box
 * differs from the last one. A label that grows also requests a layout pass, in which OnLayout
 * sizes its object to the text.
 */
#include "engine/ui/Label.h"

#include "engine/draw/Painter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/text/Font.h"

namespace {

// From the middle of a line down to its baseline, as a share of the text's size.
constexpr float kBaselineDrop = 0.375f;
constexpr float kUnlimited = 1e6f;
// Larger glyphs are rasterised at this many pixels and stretched when drawn.
constexpr int kLargestGlyph = 256;

// Pixels per local unit to rasterise at. Small swings of scale, as in a punch, reuse the glyphs of the resting size.
float RasterDensity(const Painter& painter) {
    const float scale = std::max(glm::length(painter.state.transform.yAxis), 0.5f);
    // Rounds the scale to a power of two: 1.2 counts as 1, and 1.5 as 2. Scales below 0.5 count as
    // 0.5.
    return painter.PixelsPerUnit() * std::exp2(std::round(std::log2(scale)));
}

// Moves a point to the nearest corner of a pixel, where a glyph is sharpest. Scaled or turned text is left alone.
Vec2 SnapToPixel(const Painter& painter, Vec2 local) {
    const Affine& transform = painter.state.transform;
    if (transform.xAxis != Vec2(1, 0) || transform.yAxis != Vec2(0, 1)) return local;
    // Rounds in screen pixels and converts back. At 2 pixels per unit and no offset, 10.3 becomes
    // 20.6, then 21, then 10.5.
    return glm::round((local + transform.origin) * painter.PixelsPerUnit()) / painter.PixelsPerUnit() -
           transform.origin;
}

}  // namespace

Label::Label(std::string_view text, const TextStyle& style) : text_(text), style_(style) {
    color = style.color;
}

void Label::SetText(std::string_view text) {
    Store(text, true);
}

void Label::SetPlainText(std::string_view text) {
    Store(text, false);
}

void Label::Store(std::string_view text, bool rich) {
    // Setting the same text again keeps the finished layout. The same characters read with and
    // without tags count as different.
    if (text == text_ && rich == rich_) return;
    text_ = text;
    rich_ = rich;
    Invalidate();
}

void Label::SetStyle(const TextStyle& style) {
    style_ = style;
    color = style.color;
    Invalidate();
}

void Label::GrowInWidth(float widest) {
    growth_ = Growth::Width;
    widest_ = widest;
    Invalidate();
}

void Label::GrowInHeight() {
    growth_ = Growth::Height;
    Invalidate();
}

void Label::Invalidate() {
    stale_ = true;
    // A label that isn't live requests nothing here; OnEnabled makes up for it.
    if (growth_ != Growth::None && IsLive()) RequestLayout();
}

void Label::OnEnabled() {
    if (growth_ != Growth::None) RequestLayout();
}

float Label::ShownSize() {
    const TextLayout& layout = Layout();
    float largest = 0;
    for (const TextLine& line : layout.lines) largest = std::max(largest, line.textSize);
    return largest;
}

void Label::OnLayout() {
    const int axis = growth_ == Growth::Width ? 0 : 1;
    ResizeInLayout(Owner(), axis, Layout().size[axis]);
}

const TextLayout& Label::LayoutIn(Vec2 box) {
    // The growing axis uses its limit and not the object's size, which is itself a result of this
    // layout. Resizing the object along it therefore leaves the box, and the stored layout, as
    // they were.
    if (growth_ == Growth::Width) box.x = widest_;
    if (growth_ == Growth::Height) box.y = kUnlimited;
    if (!stale_ && box == laidOutIn_) return layout_;

    // A label that grows in height never shrinks its text. The cap at 1 keeps a style of size 16
    // with a smallest size of 20 from being enlarged to 1.25.
    const float smallestScale = growth_ == Growth::Height ? 1 : std::min(style_.smallestSize / style_.size, 1.f);
    Font& font = Font::Get();
    layout_ = LayOutText(rich_ ? ParseRichText(text_, style_.size) : ParsePlainText(text_, style_.size),
                         {box, style_.wrap, smallestScale, style_.lineSpacing},
                         [&font](char32_t code) { return font.Advance(code); });
    laidOutIn_ = box;
    stale_ = false;
    return layout_;
}

Rect Label::TextRectIn(const Rect& rect) {
    const Vec2 size = LayoutIn(rect.Size()).size;
    // Measured down from the top edge, as y points up. Text larger than the rectangle makes the
    // free space negative and sticks out.
    const float top = rect.Max().y - (rect.height - size.y) * ShareBefore(style_.verticalAlign);
    return {rect.x + (rect.width - size.x) * ShareBefore(style_.align), top - size.y, size.x, size.y};
}

void Label::Draw(Painter& painter) {
    if (text_.empty() || color.a <= 0) return;
    const Rect rect = Owner().LocalRect();
    if (!painter.IsVisible(Rect::Around(rect.Center(), rect.Size() + 2 * style_.size))) return;
    // Brings layout_ up to date for DrawGlyphs, which is const and only reads it.
    Layout();
    // The outline shrinks more slowly than the text: at a quarter of the size it keeps half its
    // width. It is drawn for all lines first, so that no outline covers a neighbouring letter.
    if (style_.outline > 0) DrawGlyphs(painter, rect, style_.outline * std::sqrt(layout_.scale));
    DrawGlyphs(painter, rect, 0);
}

void Label::DrawGlyphs(Painter& painter, const Rect& rect, float outline) const {
    Font& font = Font::Get();
    const float density = RasterDensity(painter);
    const int outlinePixels = outline > 0 ? std::max(1, Nearest<int>(outline * density)) : 0;
    // The outline also lies under the letter, so it has to fade first or it would darken it.
    const Color outlineColor = style_.outlineColor.WithAlpha(style_.outlineColor.a * color.a * color.a);
    const float top = rect.Max().y - (rect.height - layout_.size.y) * ShareBefore(style_.verticalAlign);

    for (const TextLine& line : layout_.lines) {
        Vec2 pen{rect.x + (rect.width - line.width) * ShareBefore(style_.align),
                 top - line.middle - line.textSize * kBaselineDrop};
        // The pen is at the start of the line, so the box around it is twice as large as the line
        // in order to reach its end.
        if (!painter.IsVisible(Rect::Around(pen, 2.f * Vec2(line.width + line.textSize, line.textSize)))) continue;
        // The pen advances in the loop's own step, so skipped spaces and empty glyphs still take
        // up their width.
        for (size_t i = line.begin; i < line.end; pen.x += layout_.advances[i++]) {
            const StyledChar& character = layout_.characters[i];
            if (character.code <= ' ') continue;
            const int wanted = std::max(1, Nearest<int>(character.size * density));
            const int pixelSize = std::min(wanted, kLargestGlyph);
            // Makes up for the capped size: 512 pixels wanted, 256 rasterised and a density of 2
            // give 1 unit per pixel, so the glyph still covers 256 units.
            const float unitsPerPixel = static_cast<float>(wanted) / static_cast<float>(pixelSize) / density;
            const Glyph& glyph = font.Rasterised(painter, character.code, pixelSize, outlinePixels);
            if (glyph.sprite.size.x <= 0) continue;

            const Vec2 corner = SnapToPixel(painter, pen) + glyph.bearing * unitsPerPixel;
            // A colour from a tag replaces the label's, but still fades with its alpha.
            const Color fill = character.color ? character.color->WithAlpha(character.color->a * color.a) : color;
            painter.DrawSprite(glyph.sprite, Rect::Between(corner, corner + glyph.sprite.size * unitsPerPixel),
                               outline > 0 ? outlineColor : fill);
        }
    }
}

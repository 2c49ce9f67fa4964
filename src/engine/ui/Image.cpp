/*
 * Draws a sprite or a plain rectangle, whole or cut to a bar or a pie. Draw settles the rectangle
 * once, then hands it to one of three ways of painting, of which the bar clips and reuses the
 * whole one.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/draw/Painter.h"

void Image::SetSprite(std::string_view name) {
    SetSprite(name.empty() ? nullptr : Sprite::Find(name));
    if (!sprite_ && !name.empty()) LogError("There is no sprite named {}", name);
}

void Image::SetSprite(const Sprite* sprite) {
    sprite_ = sprite;
    // Even a null sprite ends plain colour, so the image then shows nothing instead of a filled
    // rectangle.
    plain_ = false;
}

void Image::Draw(Painter& painter) {
    if ((!plain_ && !sprite_) || color.a <= 0 || !(fill > 0)) return;
    Rect rect = Owner().LocalRect();
    if (rect.IsEmpty() || !painter.IsVisible(rect)) return;
    if (keepAspect && sprite_ && !sprite_->IsSliced()) {
        // A 100 x 50 sprite in a 200 x 200 rectangle has room for 2 and 4 times its size, so it is
        // drawn at 200 x 100, centred.
        const Vec2 room = rect.Size() / sprite_->size;
        rect = Rect::Around(rect.Center(), sprite_->size * std::min(room.x, room.y));
    }
    if (additive) painter.state.additive = 1;

    if (fill >= 1) return DrawWhole(painter, rect);
    if (fillMode == FillMode::FromLeft || fillMode == FillMode::FromBottom) return DrawBar(painter, rect);
    DrawPie(painter, rect);
}

// Borders that don't fit shrink on both axes alike, which keeps corners round.
float Image::BorderScaleIn(const Rect& rect) const {
    const SliceBorder& border = sprite_->border;
    // Borders of 40 and 40 in a width of 40 give 0.5. The minimum of 1 avoids dividing by zero.
    const Vec2 room = rect.Size() / glm::max(Vec2(border.left + border.right, border.bottom + border.top), 1.f);
    return std::min({borderScale, room.x, room.y});
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
    if (!sprite_) return painter.Fill(rect, color);
    if (!sprite_->IsSliced()) return painter.DrawSprite(*sprite_, rect, color);
    painter.DrawSliced(*sprite_, rect, color, BorderScaleIn(rect));
}

void Image::DrawBar(Painter& painter, const Rect& rect) const {
    const int axis = fillMode == FillMode::FromLeft ? 0 : 1;
    Vec2 shown = rect.Size();
    shown[axis] *= fill;
    painter.ClipTo(Rect::Between(rect.Min(), rect.Min() + shown));

    // A sliced bar keeps its round end for as long as there is room for both ends.
    Vec2 drawn = rect.Size();
    // A 300 x 40 bar filled to 0.05 shows 15 units of a shape drawn 40 long; at 0.5 it is drawn
    // 150 long. Unsliced sprites keep their full length and are only clipped, never squeezed.
    if (sprite_ && sprite_->IsSliced()) drawn[axis] = std::max(shown[axis], std::min(rect.width, rect.height));
    DrawWhole(painter, Rect::Between(rect.Min(), rect.Min() + drawn));
}

void Image::DrawPie(Painter& painter, const Rect& rect) const {
    const auto cornerAt = [&](Vec2 uv) { return Corner{rect.Min() + uv * rect.Size(), uv, color}; };
    const auto edgeAt = [&](float turns) {
        const float angle = 2 * Pi * (fillMode == FillMode::Clockwise ? turns : -turns);
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the direction out to the edge of the square: an
        // eighth of a turn clockwise lands on the corner (1, 1).
        return cornerAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Corner> fan{cornerAt(Vec2(0.5f)), edgeAt(0)};
    // The square's corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. Those passed are added, or a
    // straight edge would cut them off: a fill of 0.5 gets two.
    for (float corner = 0.125f; corner < fill; corner += 0.25f) fan.push_back(edgeAt(corner));
    fan.push_back(edgeAt(fill));
    sprite_ ? painter.DrawPolygon(*sprite_, fan) : painter.FillPolygon(fan);
}

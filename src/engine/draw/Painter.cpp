/*
 * Collects shapes as clipped triangles in pixel coordinates and hands them to the device in
 * batches. The drawing methods all end in AddFan, which places the sprite in the atlas and applies
 * transform, opacity and premultiplication; AddTriangle then clips and queues. Since `pending_`
 * holds triangles of `page_` alone, a change of page forces a Flush, as Bloom does.
 */
#include "engine/draw/Painter.h"

#include <algorithm>
#include <array>

#include "engine/draw/Atlas.h"

namespace {

// Beyond this many texels to a pixel, filtering skips texels and the half-size copy looks better.
constexpr float MostTexelsPerPixel = 1.7f;

std::uint8_t ToByte(float value) {
    // The comparison is false for NaN too, which therefore becomes 0.
    return value > 0 ? std::uint8_t(std::min(value, 1.f) * 255 + 0.5f) : 0;
}

std::array<Corner, 4> Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color bottom, Color top) {
    return {{{min, uvMin, bottom},
             {{max.x, min.y}, {uvMax.x, uvMin.y}, bottom},
             {max, uvMax, top},
             {{min.x, max.y}, {uvMin.x, uvMax.y}, top}}};
}

DeviceVertex Between(const DeviceVertex& a, const DeviceVertex& b, float t) {
    DeviceVertex result{Lerp(a.position, b.position, t), {}, Lerp(a.uv, b.uv, t)};
    for (int i = 0; i < 4; ++i) result.color[i] = ToByte(Lerp<float>(a.color[i], b.color[i], t) / 255);
    return result;
}

// A triangle, and what is left of it after up to four cuts.
struct ClippedPolygon {
    // Keeps the side of an axis-parallel line on which `side` * (coordinate - limit) is not negative.
    void Cut(int axis, float limit, float side) {
        // The cut reads the old corners while it writes the new ones, hence the copy. Each cut of
        // a convex polygon adds at most one corner, so four cuts make 7 from 3, within the 8 there
        // is room for.
        const ClippedPolygon before = *this;
        count = 0;
        for (int i = 0; i < before.count; ++i) {
            const DeviceVertex* inside = &before.points[i];
            const DeviceVertex* outside = &before.points[(i + 1) % before.count];
            const auto depth = [&](const DeviceVertex* v) { return side * (v->position[axis] - limit); };
            if (depth(inside) >= 0) Add(*inside);
            if ((depth(inside) >= 0) == (depth(outside) >= 0)) continue;
            // Always from the same end, so that two triangles cut their shared edge at the very same point.
            if (depth(inside) < 0) std::swap(inside, outside);
            // One depth is at least 0 and the other below it, so the divisor is above 0. Depths of
            // 6 and -2 put the crossing at 6 / 8 = 0.75 of the way.
            DeviceVertex crossing = Between(*inside, *outside, depth(inside) / (depth(inside) - depth(outside)));
            // Interpolation may round to just beside the line; this puts the point exactly on it.
            crossing.position[axis] = limit;
            Add(crossing);
        }
    }

    void Add(const DeviceVertex& vertex) {
        if (count < std::ssize(points)) points[count++] = vertex;
    }

    std::array<DeviceVertex, 8> points;
    int count = 3;
};

}  // namespace

Painter::Painter(RenderDevice& device, Atlas& atlas, Vec2 canvasSize, Vec2 pixelSize)
    : device_(device), atlas_(atlas), canvasSize_(canvasSize), pixelsPerUnit_(pixelSize / canvasSize) {
    state.clip = Rect::Between({0, 0}, canvasSize);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint) {
    AddFan(ResolutionFor(sprite, rect.Size()), Quad(rect.Min(), rect.Max(), {0, 0}, {1, 1}, tint, tint));
}

void Painter::DrawAbout(const Sprite& sprite, Vec2 pivot, Color tint) {
    const Vec2 size = sprite.size * state.artScale;
    // A sprite of 100 by 200 with pivot (0.5, 0) and an art scale of 0.01 covers (-0.5, 0) to
    // (0.5, 2).
    DrawSprite(sprite, Rect::Between(-pivot * size, (1.f - pivot) * size), tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color tint, float borderScale) {
    if (!sprite.IsSliced()) return DrawSprite(sprite, rect, tint);
    if (rect.IsEmpty()) return;
    const Vec2 low{sprite.border.left, sprite.border.bottom}, high{sprite.border.right, sprite.border.top};
    // Each axis shrinks on its own. Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each,
    // which leaves no middle. The lower bound of 0.001 avoids dividing by zero on an axis without
    // borders.
    const Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(low + high, 0.001f));
    // Judged by the size at which the borders appear, not by the rectangle, since the middle may
    // be stretched to any length.
    const Sprite& copy = ResolutionFor(sprite, sprite.size * borderScale);
    const Vec2 lines[]{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
    const Vec2 uv[]{{0, 0}, low / sprite.size, 1.f - high / sprite.size, {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Vec2 min{lines[x].x, lines[y].y}, max{lines[x + 1].x, lines[y + 1].y};
            if (max.x > min.x && max.y > min.y)
                AddFan(copy, Quad(min, max, {uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}, tint, tint));
        }
    }
}

void Painter::DrawPolygon(const Sprite& sprite, std::span<const Corner> corners) {
    if (corners.size() < 3) return;
    // The first edge tells how large the whole sprite would be: 50 units long over 0.5 of uv means
    // 100. Without a uv length there is nothing to judge by, and the sprite is used as it is.
    const float uvLength = glm::distance(corners[0].uv, corners[1].uv);
    const float length = glm::distance(corners[0].position, corners[1].position);
    AddFan(uvLength > 0 ? ResolutionFor(sprite, Vec2(length / uvLength)) : sprite, corners);
}

void Painter::Fill(const Rect& rect, Color color) {
    FillGradient(rect, color, color);
}

void Painter::FillGradient(const Rect& rect, Color bottom, Color top) {
    FillPolygon(Quad(rect.Min(), rect.Max(), {0, 0}, {0, 0}, bottom, top));
}

void Painter::FillPolygon(std::span<const Corner> corners) {
    const Vec2 white(Atlas::WhiteSide / 2.f);
    // Borrowing the current page is what lets a plain fill join the batch. Both uv corners are the
    // same point, so every vertex samples the same white spot.
    AddFan({.page = page_, .bottomLeft = white, .topRight = white}, corners);
}

void Painter::ClipTo(const Rect& rect) {
    // A rotated rectangle clips to its upright bounds, not to its own outline. The clip can only
    // shrink here; leaving a Scope widens it again.
    state.clip = state.clip.Intersection(state.transform.BoundsOf(rect));
}

bool Painter::IsVisible(const Rect& rect) const {
    return !state.clip.Intersection(state.transform.BoundsOf(rect)).IsEmpty();
}

Sprite Painter::AddImage(int width, int height, const std::uint8_t* rgba, int pitch) {
    // The crop adds a transparent pixel on every side, which keeps filtering at the edge off
    // neighbouring pictures.
    const Bitmap padded =
        Bitmap::FromStraightAlpha(width, height, rgba, pitch).Cropped({-1, -1, width + 2, height + 2});
    const std::optional<PixelBox> box = atlas_.TakeSpare(device_, padded.width, padded.height, [this] { Flush(); });
    if (!box) return {};
    device_.UpdatePage(Atlas::InterfacePage, box->x, box->y, padded);
    // Page rows run downwards, so the bottom has the larger y: a picture 10 high in a box at y =
    // 20 runs from 31 at its bottom to 21 at its top. The 1 skips the padding.
    return {.size = {width, height},
            .page = Atlas::InterfacePage,
            .bottomLeft = {box->x + 1, box->y + 1 + height},
            .topRight = {box->x + 1 + width, box->y + 1}};
}

int Painter::ImageGeneration() const {
    return atlas_.SpareGeneration();
}

void Painter::Bloom(float threshold, float intensity) {
    // The glow works on what the device has already drawn, so waiting triangles must go first.
    Flush();
    drawCalls_ += device_.Bloom(threshold, intensity);
}

void Painter::Flush() {
    if (pending_.empty()) return;
    // In texels until now, for the page may have grown since they were added.
    const Vec2 pageSize = atlas_.PageSize(page_);
    for (DeviceVertex& vertex : pending_) vertex.uv /= pageSize;
    device_.DrawTriangles(page_, pending_);
    pending_.clear();
    ++drawCalls_;
}

const Sprite& Painter::ResolutionFor(const Sprite& sprite, Vec2 drawnSize) const {
    if (!sprite.halved) return sprite;
    const Vec2 stretch{glm::length(state.transform.xAxis), glm::length(state.transform.yAxis)};
    const Vec2 pixels = glm::abs(drawnSize) * stretch * pixelsPerUnit_;
    const Vec2 texels = glm::abs(sprite.topRight - sprite.bottomLeft);
    // Both axes must be too fine, so a sprite squeezed along one axis keeps its detail along the
    // other. At 100 pixels the limit is 170 texels: 400 steps down to 200, then to 100, and stops
    // there, as long as such copies exist.
    const bool tooFine = texels.x > pixels.x * MostTexelsPerPixel && texels.y > pixels.y * MostTexelsPerPixel;
    return tooFine ? ResolutionFor(*sprite.halved, drawnSize) : sprite;
}

void Painter::AddFan(const Sprite& sprite, std::span<const Corner> corners) {
    if (corners.size() < 3 || state.opacity <= 0 || state.clip.IsEmpty()) return;
    // The atlas gets Flush as a callback, so that it can have the waiting triangles drawn before
    // it changes what they refer to.
    const Vec2 shift = atlas_.Place(device_, sprite, [this] { Flush(); });
    const auto toDevice = [&](const Corner& corner) -> DeviceVertex {
        const Color& color = corner.color;
        const float alpha = std::min(color.a * state.opacity, 1.f);
        // Additive light keeps its colour but gives up its alpha: white at alpha 0.5 becomes 128,
        // 128, 128 with alpha 128 when `additive` is 0, and with alpha 0 when it is 1. Both kinds
        // can therefore share a batch.
        return {ToPixels(state.transform * corner.position),
                {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                 ToByte(alpha * (1 - state.additive))},
                sprite.bottomLeft + shift + (sprite.topRight - sprite.bottomLeft) * corner.uv};
    };
    const DeviceVertex hub = toDevice(corners[0]);
    DeviceVertex previous = toDevice(corners[1]);
    for (const Corner& corner : corners.subspan(2)) {
        const DeviceVertex next = toDevice(corner);
        AddTriangle(sprite.page, hub, previous, next);
        previous = next;
    }
}

void Painter::AddTriangle(int page, const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) {
    const Vec2 sum = a.position + b.position + c.position;
    // NaN would fail every comparison below and so slip past the test against the clip.
    if (!std::isfinite(sum.x + sum.y)) return;
    const Vec2 min = glm::min(a.position, glm::min(b.position, c.position));
    const Vec2 max = glm::max(a.position, glm::max(b.position, c.position));
    // Pixel y runs downwards, so the clip's top edge gives the smaller y.
    const Vec2 clipMin = ToPixels({state.clip.x, state.clip.Max().y});
    const Vec2 clipMax = ToPixels({state.clip.Max().x, state.clip.y});
    // Comes before the page check, so that a triangle out of sight doesn't break the batch.
    if (max.x <= clipMin.x || max.y <= clipMin.y || min.x >= clipMax.x || min.y >= clipMax.y) return;

    // Flush draws with `page_`, so it must run before the new page is stored.
    if (page != page_) Flush();
    page_ = page;
    ClippedPolygon polygon{{a, b, c}};
    for (int axis = 0; axis < 2; ++axis) {
        if (min[axis] < clipMin[axis]) polygon.Cut(axis, clipMin[axis], 1);
        if (max[axis] > clipMax[axis]) polygon.Cut(axis, clipMax[axis], -1);
    }
    // Clipping leaves a convex polygon, which a fan from its first point covers. Fewer than three
    // points add nothing.
    for (int i = 2; i < polygon.count; ++i)
        pending_.insert(pending_.end(), {polygon.points[0], polygon.points[i - 1], polygon.points[i]});
}

Vec2 Painter::ToPixels(Vec2 canvasPoint) const {
    // On a canvas 1920 high shown at half a pixel per unit, y = 1920 maps to pixel 0 and y = 0 to
    // pixel 960.
    return Vec2(canvasPoint.x, canvasSize_.y - canvasPoint.y) * pixelsPerUnit_;
}

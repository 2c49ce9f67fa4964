/*
 * Keeps the enabled cameras in a list on the engine and converts points between world, viewport
 * and canvas. WorldToCanvas is the one place where the mapping is defined: the point conversions
 * go through it or its inverse, so they agree with what is drawn.
 */
#include "engine/draw/Camera.h"

#include "engine/core/Engine.h"
#include "engine/draw/Painter.h"

namespace {

struct LiveCameras : Subsystem {
    std::vector<Camera*> list;
};

std::vector<Camera*>& Cameras() {
    return Engine::Current().Get<LiveCameras>().list;
}

// A ring that darkens outwards, from a clear oval to beyond the corners.
void DrawVignette(Painter& painter, const Rect& area, float intensity) {
    constexpr int Segments = 32;
    constexpr float Inner = 0.36f, Outer = 0.72f;
    // Full darkness is reached at an intensity of 2/3.
    const Color dark = Color::Hex(0x0b0418, std::min(1.f, intensity * 1.5f));
    const auto corner = [&](int segment, float radius, Color color) {
        // The remainder brings the last corner back to angle 0 exactly, so the ring closes without
        // a gap. The area's corners lie 0.707 of its size from the centre, within Outer even at
        // the middle of a segment.
        const float angle = 2 * Pi * (segment % Segments) / Segments;
        return Corner{area.Center() + Vec2(std::cos(angle), std::sin(angle)) * area.Size() * radius, {0, 0}, color};
    };
    for (int i = 0; i < Segments; ++i) {
        const Corner piece[]{corner(i, Inner, Color::Clear), corner(i, Outer, dark), corner(i + 1, Outer, dark),
                             corner(i + 1, Inner, Color::Clear)};
        painter.FillPolygon(piece);
    }
}

}  // namespace

Camera* Camera::Main() {
    return Cameras().empty() ? nullptr : Cameras().back();
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return WorldToCanvas() * Vec2(world);
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    return {WorldToCanvas().Inverse() * screen, 0};
}

Vec3 Camera::ViewportToWorld(Vec2 point) const {
    const Rect area = ScreenRect();
    return ScreenToWorld(area.Min() + point * area.Size());
}

Affine Camera::WorldToCanvas() const {
    const Rect area = ScreenRect();
    const float halfHeight = Screen::DesignHeight / 2 * viewport.height;
    // With the whole screen as viewport and the default size, 960 / 9.6 gives 100 canvas units per
    // world unit.
    const float scale = halfHeight / orthographicSize;
    const Vec2 centre{area.Center().x, area.y + halfHeight};
    return Affine::From(centre - Vec2(Owner().Position()) * scale, 0, Vec2(scale));
}

Rect Camera::ScreenRect() const {
    const Vec2 canvas = Engine::Current().screen.CanvasSize();
    return Rect::Between(viewport.Min() * canvas, viewport.Max() * canvas);
}

void Camera::DrawEffects(Painter& painter) const {
    if (bloom.enabled) painter.Bloom(bloom.threshold, bloom.intensity);
    if (vignette.enabled) DrawVignette(painter, ScreenRect(), vignette.intensity);
}

void Camera::OnEnabled() {
    Cameras().push_back(this);
}

void Camera::OnDisabled() {
    // Erasing keeps the order of the others, so Main falls back to the camera enabled before this
    // one.
    std::erase(Cameras(), this);
}

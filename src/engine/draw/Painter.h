// Turns shapes into triangles for the render device. Positions pass through the current transform into canvas units
// (origin at the bottom left). Consecutive shapes from one atlas page make one draw call: neither clipping, plain
// fills nor additive light interrupts a batch.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/RenderDevice.h"
#include "engine/draw/Sprite.h"

class Atlas;

// A corner of a polygon. `uv` runs from (0, 0) at the sprite's bottom left to (1, 1) at its top right.
struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
};

class Painter {
public:
    // What applies to everything drawn. Change it inside a Scope.
    struct State {
        Affine transform;    // local units to canvas units
        Rect clip;           // canvas units
        float opacity = 1;   // multiplies every colour's alpha
        float additive = 0;  // 0 covers what lies behind, 1 adds light to it
        float artScale = 1;  // local units per unit of art: 1 on the canvas, 0.01 in the world
    };

    // Puts the state back when it ends.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state) {}
        ~Scope() { painter_.state = saved_; }
        Scope(const Scope&) = delete;

    private:
        Painter& painter_;
        State saved_;
    };

    // Paints a canvas of `canvasSize` units over `pixelSize` pixels of the device.
    Painter(RenderDevice& device, Atlas& atlas, Vec2 canvasSize, Vec2 pixelSize);

    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint);
    // At its own size, with the point `pivot` of it, (0, 0) to (1, 1), on the local origin.
    void DrawAbout(const Sprite& sprite, Vec2 pivot, Color tint);
    // Nine-slice. Borders are multiplied by `borderScale`, and shrink when the rectangle is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color tint, float borderScale = 1);
    // A fan about the first corner: any convex polygon, or a pie with its centre first.
    void DrawPolygon(const Sprite& sprite, std::span<const Corner> corners);
    void Fill(const Rect& rect, Color color);
    void FillGradient(const Rect& rect, Color bottom, Color top);
    // A fan of plain colour; `uv` is ignored.
    void FillPolygon(std::span<const Corner> corners);

    // Narrows the clip to the bounds of a rectangle in local units.
    void ClipTo(const Rect& rect);
    // False when nothing of a rectangle in local units would show.
    bool IsVisible(const Rect& rect) const;

    // Adds a picture made at run time (a glyph) to the interface's page: rows from the top, bytes R G B A, straight
    // alpha, `pitch` in bytes. The sprite's size is in pixels. When the space is used up, all earlier ones are dropped
    // and ImageGeneration changes: sprites from another generation must be added again before they are drawn.
    Sprite AddImage(int width, int height, const std::uint8_t* rgba, int pitch);
    int ImageGeneration() const;

    // Makes what is already painted glow where it is brighter than `threshold`.
    void Bloom(float threshold, float intensity);

    Vec2 CanvasSize() const { return canvasSize_; }
    float PixelsPerUnit() const { return pixelsPerUnit_.y; }

    // Sends what is pending to the device.
    void Flush();
    int DrawCalls() const { return drawCalls_; }

    State state;

private:
    const Sprite& ResolutionFor(const Sprite& sprite, Vec2 drawnSize) const;
    void AddFan(const Sprite& sprite, std::span<const Corner> corners);
    void AddTriangle(int page, const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c);
    Vec2 ToPixels(Vec2 canvasPoint) const;

    RenderDevice& device_;
    Atlas& atlas_;
    Vec2 canvasSize_;
    Vec2 pixelsPerUnit_;
    std::vector<DeviceVertex> pending_;
    int page_ = 0;
    int drawCalls_ = 0;
};

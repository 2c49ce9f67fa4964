// What the painter needs of a graphics card, or of its stand-in in software. All colours are premultiplied by their
// alpha, so one blend rule serves both covering (alpha 1) and added light (alpha 0).
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

struct Bitmap;

struct DeviceVertex {
    Vec2 position;          // pixels from the top left
    std::uint8_t color[4];  // R G B A
    Vec2 uv;                // 0 to 1 over the page
};

class RenderDevice {
public:
    static constexpr int LargestPageSide = 4096;
    // Bloom blurs by halving the frame until it is no wider than this many pixels.
    static constexpr int BloomWidth = 48;

    virtual ~RenderDevice() = default;

    // Starts a black frame of that many pixels. Bloom may be asked for only when `blooms` is set.
    virtual void BeginFrame(int width, int height, bool blooms) = 0;
    virtual void DrawTriangles(int page, std::span<const DeviceVertex> vertices) = 0;
    // Adds a blurred copy of whatever in the frame is brighter than `threshold` (0 to 1). Answers the draw calls it
    // took.
    virtual int Bloom(float threshold, float intensity) = 0;
    virtual void EndFrame() = 0;

    virtual bool HasPage(int page) const = 0;
    // A page of that size whose texels are all clear, or undefined where the device would take time to clear them:
    // only the parts that UpdatePage filled are drawn from. It replaces the page there is, which the device may reuse.
    virtual void MakePage(int page, int width, int height) = 0;
    // Makes a page larger. Its texels stay where they are.
    virtual void ResizePage(int page, int width, int height) = 0;
    virtual void UpdatePage(int page, int x, int y, const Bitmap& pixels) = 0;
    virtual void UnloadPage(int page) = 0;
};

// Draws into memory, for screenshots and for machines without a graphics card. SDL's own software renderer neither
// filters triangles nor blends premultiplied colours, so its pictures would not be the ones that a player sees.
#pragma once

#include <map>

#include "engine/draw/Bitmap.h"
#include "engine/draw/RenderDevice.h"

class SoftwareDevice : public RenderDevice {
public:
    void BeginFrame(int width, int height, bool blooms) override;
    void DrawTriangles(int page, std::span<const DeviceVertex> vertices) override;
    int Bloom(float threshold, float intensity) override;
    void EndFrame() override {}

    bool HasPage(int page) const override { return pages_.contains(page); }
    void MakePage(int page, int width, int height) override {
        pages_.erase(page);  // first, so that the old one and the new are never held together
        pages_.emplace(page, Bitmap(width, height));
    }
    void ResizePage(int page, int width, int height) override;
    void UpdatePage(int page, int x, int y, const Bitmap& pixels) override { pages_.at(page).Paste(pixels, x, y); }
    void UnloadPage(int page) override { pages_.erase(page); }

    // The alpha of its pixels means nothing.
    const Bitmap& Frame() const { return frame_; }

private:
    Bitmap frame_;
    std::map<int, Bitmap> pages_;
};

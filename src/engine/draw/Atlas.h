// Every packed sprite by name, and the pages that they lie on. A page's pixels are read only when it is first drawn,
// and dropped again when it has long been out of sight.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Sprite.h"

class RenderDevice;

class Atlas : public Subsystem {
public:
    // Every page has a white square of this side at its top left, so plain fills join any batch.
    static constexpr int WhiteSide = 4;
    // The interface's page ends in this many empty rows, for pictures made at run time.
    static constexpr int InterfacePage = 0;
    static constexpr int SpareRows = 1024;
    static constexpr std::size_t ByteBudget = 128 << 20;

    Atlas();

    const Sprite* Find(std::string_view name) const;
    std::vector<std::string> NamesStartingWith(std::string_view prefix) const;
    Vec2 PageSize(int page) const { return {pages_[page].width, pages_[page].height}; }
    // Slow: it reads the whole page.
    Bitmap ReadPixels(const Sprite& sprite) const;

    void BeginFrame() { ++frame_; }
    // Makes sure that the device has the page, unloading the longest unseen ones to stay within the budget.
    void Load(RenderDevice& device, int page);
    void UnloadStalePages(RenderDevice& device);
    std::size_t LoadedBytes(const RenderDevice& device) const;

    // A free place among the spare rows; none when they are full.
    std::optional<PixelBox> TakeSpare(int width, int height);
    void ClearSpare();
    int SpareGeneration() const { return spareGeneration_; }

private:
    struct Page {
        std::string name;
        int width, height;
        std::int64_t lastFrame = 0;

        std::size_t Bytes() const { return std::size_t(width) * height * 4; }
        Bitmap Read() const;
    };

    // A row of the spare space, filled from the left.
    struct Shelf {
        int y, height, usedWidth;
    };

    bool UnloadOldest(RenderDevice& device, int unseenFrames);

    std::vector<Page> pages_;
    std::deque<Sprite> sprites_;
    std::map<std::string, const Sprite*, std::less<>> byName_;
    std::vector<Shelf> shelves_;
    int spareGeneration_ = 0;
    std::int64_t frame_ = 0;
};

// Every packed sprite by name, and the pages that they lie on. Each copy of a sprite is stored on its own in its page's
// file, so that it can be read without the rest. A small page is loaded whole when first drawn. A large one is
// filled instead with the copies as they are first drawn, and with the pictures made at run time (glyphs), packed
// anew: a scene that draws a few dozen of its hundreds of sprites holds a few megabytes of it, not the whole page.
// Pages that have long been out of sight are dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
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
    // The page that takes the pictures made at run time.
    static constexpr int InterfacePage = 0;
    // The packing leaves this many rows of the interface's page to those pictures.
    static constexpr int SpareRows = 1024;
    // Beyond this, the pages not drawn in the last two frames are dropped.
    static constexpr std::size_t ByteBudget = 32 << 20;
    // Pages of up to this size are loaded whole: their sprites, scenery, are drawn together.
    static constexpr std::size_t WholePageBytes = 16 << 20;

    // Called before the atlas rewrites a page on the device: whatever is waiting to be drawn must be drawn first.
    using Flush = std::function<void()>;

    Atlas();

    const Sprite* Find(std::string_view name) const;
    std::vector<std::string> NamesStartingWith(std::string_view prefix) const;
    // The size of the page as the device holds it now, in texels.
    Vec2 PageSize(int page) const;
    // The sprite's own pixels, read from its page's file.
    Bitmap ReadPixels(const Sprite& sprite) const;

    // Real seconds since the engine started.
    void BeginFrame(double now) {
        ++frame_;
        now_ = now;
    }
    // Makes sure that the device holds the page and the sprite, and answers how far the sprite's texels lie from where
    // `bottomLeft` and `topRight` put them. Unloads the longest unseen pages to stay within the budget.
    Vec2 Place(RenderDevice& device, const Sprite& sprite, const Flush& flush);
    // A free place for a picture made at run time, on the interface's page. When the room is used up, all earlier ones
    // are dropped and SpareGeneration changes. None when the picture can't fit at all.
    std::optional<PixelBox> TakeSpare(RenderDevice& device, int width, int height, const Flush& flush);
    int SpareGeneration() const { return spareGeneration_; }

    void UnloadStalePages(RenderDevice& device);
    // The device now holds no page.
    void ForgetDevice();
    std::size_t LoadedBytes(const RenderDevice& device) const;

private:
    // Where a copy of a sprite is kept in the page's file, and where it is on the device.
    struct Copy {
        int page;
        glm::ivec2 packed;  // the top left of its extruded box in the page as packed
        std::size_t offset, bytes;
        glm::ivec2 placed{0};
        int generation = -1;  // the page's generation in which it was placed
    };

    // A stretch of the lowest edge of what a filled page holds: from `x`, `width` texels wide, the rows from `y` on
    // are free.
    struct Skyline {
        int x, y, width;
    };

    struct Page {
        std::string name;
        int width, height;  // as packed
        bool whole;
        std::vector<int> copies;
        std::int64_t lastFrame = 0;
        double lastSeen = 0;
        // A filled page: its size on the device, the edge of what it holds, and when it was last emptied. A copy placed
        // in an earlier generation is no longer there.
        glm::ivec2 size{0};
        std::vector<Skyline> skyline;
        int generation = 0;
        double emptiedAt = 0;
        std::int64_t emptiedFrame = -1;
        // Set when the page is to be emptied before it is next drawn from, and made this size.
        std::optional<glm::ivec2> refillSize;

        glm::ivec2 DeviceSize() const { return whole ? glm::ivec2(width, height) : size; }
        std::size_t DeviceBytes() const { return std::size_t(DeviceSize().x) * DeviceSize().y * 4; }
        std::string File() const;
    };

    // Throws when the file doesn't hold the copy.
    Bitmap Decode(const Copy& copy, std::string_view coded) const;
    Bitmap Read(const Copy& copy) const;
    // The pictures made at run time are gone.
    void DropSpare();
    void MakeRoom(RenderDevice& device, std::size_t bytes);
    void Create(RenderDevice& device, int index);
    void LoadWhole(RenderDevice& device, int pageIndex);
    std::optional<PixelBox> Allocate(Page& page, int width, int height);
    std::optional<PixelBox> AllocateOrEmpty(RenderDevice& device, int index, int width, int height, const Flush& flush);
    static void Grow(glm::ivec2& size, int widest);
    static bool Grow(Page& page);
    // One that has been out of sight for at least that many frames and seconds.
    bool UnloadOldest(RenderDevice& device, int unseenFrames, double unseenSeconds);
    // Makes sure that the device holds the page, emptied first when that is due.
    void Prepare(RenderDevice& device, int index);

    std::vector<Page> pages_;
    std::vector<Copy> copies_;
    std::deque<Sprite> sprites_;
    std::map<std::string, const Sprite*, std::less<>> byName_;
    std::int64_t frame_ = 0;
    double now_ = 0;
    int spareGeneration_ = 0;
    bool spareTaken_ = false;  // since the generation began
};

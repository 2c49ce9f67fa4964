// Gathers sprites and lays them out on pages. The first folder of a sprite's name chooses its page, so that what is
// drawn together lies together.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Sprite.h"

class AtlasBuilder {
public:
    // `size` is in canvas units. Safe to call from several threads. Throws when the bitmap is too large for a page.
    void Add(const std::string& name, Bitmap bitmap, Vec2 size, SliceBorder border = {});
    // Only the size and the border are filled in.
    const Sprite* Find(std::string_view name) const;
    // Writes atlas.json and pages/*.page, in which each copy of a sprite is coded on its own.
    void Write(const std::filesystem::path& folder);

private:
    struct Copy {
        Bitmap padded;
        int x = 0, y = 0;
        std::size_t offset = 0, bytes = 0;  // in the page's file
    };

    struct Entry {
        Sprite sprite;
        std::vector<Copy> copies;  // full size first, each half the one before
    };

    struct Page;

    std::vector<Page> LayOut();

    std::map<std::string, Entry, std::less<>> entries_;
    mutable std::mutex mutex_;
};

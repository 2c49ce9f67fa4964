// Pixels in memory: rows from the top, bytes R G B A, colours premultiplied by their alpha.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0)
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    static Bitmap FromStraightAlpha(int width, int height, const std::uint8_t* rgba, int pitch);

    std::uint32_t* Row(int y) { return pixels.data() + std::size_t(y) * width; }
    const std::uint32_t* Row(int y) const { return pixels.data() + std::size_t(y) * width; }

    // Half as wide and high, rounded up.
    Bitmap Halved() const;
    // Whatever of the box lies outside this bitmap is transparent.
    Bitmap Cropped(PixelBox box) const;
    // One pixel larger all round, repeating the edge, so that filtering never reaches a neighbour on the page.
    Bitmap Extruded() const;
    // Empty when all is transparent.
    PixelBox VisibleBox() const;
    void Paste(const Bitmap& source, int x, int y);

    // Run-length coding, which suits flat art and unpacks many times faster than PNG. Damaged data decodes to none.
    std::string Encode() const;
    static std::optional<Bitmap> Decode(std::string_view data);
    // Drops the alpha. Throws when the file can't be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

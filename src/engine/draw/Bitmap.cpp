/*
 * Makes, reshapes and stores pictures whose pixels are 32-bit words of premultiplied colour. The
 * methods that reshape leave their source alone and fill a fresh bitmap whose words start at 0, so
 * whatever they don't write stays transparent. Encode and Decode share one format: width, height,
 * then packets of a header word and its pixels.
 */
#include "engine/draw/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

static_assert(std::endian::native == std::endian::little, "pixels are read as words with red in the low byte");

namespace {

// In the coded form, a word with this bit counts repeats of the next word; without it, literal words that follow.
constexpr std::uint32_t RunFlag = 0x80000000;
// Decode checks this before it allocates. At most 2^28 pixels then follow, so no packet of such a
// picture needs a count that reaches RunFlag's bit.
constexpr std::uint32_t LargestSide = 16384;

// Adds two channels at once, each in a 16-bit lane: four bytes come to at most 1020, plus 2 for
// rounding, so nothing carries into the other lane. The mask after the shift drops the two bits
// that slid down from the upper lane. Channel values 1, 1, 0, 0 give (2 + 2) >> 2 = 1.
std::uint32_t Average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t Lanes = 0x00ff00ff;
    const auto lanes = [&](int shift) {
        const auto sum = (a >> shift & Lanes) + (b >> shift & Lanes) + (c >> shift & Lanes) + (d >> shift & Lanes);
        return ((sum + 0x00020002) >> 2 & Lanes) << shift;
    };
    return lanes(0) | lanes(8);
}

}  // namespace

Bitmap Bitmap::FromStraightAlpha(int width, int height, const std::uint8_t* rgba, int pitch) {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* source = rgba + std::size_t(y) * pitch;
        for (int x = 0; x < width; ++x, source += 4) {
            const std::uint32_t alpha = source[3];
            const auto channel = [&](int i) { return (source[i] * alpha + 127) / 255 << 8 * i; };
            if (alpha) result.Row(y)[x] = channel(0) | channel(1) | channel(2) | alpha << 24;
        }
    }
    return result;
}

Bitmap Bitmap::Halved() const {
    Bitmap result((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < result.height; ++y) {
        const std::uint32_t* upper = Row(2 * y);
        const std::uint32_t* lower = Row(std::min(2 * y + 1, height - 1));
        for (int x = 0; x < result.width; ++x) {
            // An odd last column pairs with itself: at width 5, x = 2 reads column 4 twice. The
            // lower row is chosen the same way.
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            result.Row(y)[x] = Average(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return result;
}

Bitmap Bitmap::Cropped(PixelBox box) const {
    Bitmap result(box.width, box.height);
    // The negated origin moves the box's corner to (0, 0), and Paste clips the rest.
    result.Paste(*this, -box.x, -box.y);
    return result;
}

Bitmap Bitmap::Extruded() const {
    Bitmap result(width + 2, height + 2);
    for (int y = 0; y < result.height; ++y) {
        // Rows -1 and `height` take the nearest real row. The bitmap must have at least one pixel.
        const std::uint32_t* source = Row(std::clamp(y - 1, 0, height - 1));
        std::uint32_t* target = result.Row(y);
        std::copy_n(source, width, target + 1);
        target[0] = source[0];
        target[width + 1] = source[width - 1];
    }
    return result;
}

PixelBox Bitmap::VisibleBox() const {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!Row(y)[x]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? PixelBox{} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // Words replace what was there, without blending. At x = -3, a source 10 wide lands on columns
    // 0 to 6, read from its own column 3 on.
    const int left = std::max(x, 0), right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row)
        std::copy_n(source.Row(row - y) + (left - x), right - left, Row(row) + left);
}

std::string Bitmap::Encode() const {
    std::vector<std::uint32_t> words{std::uint32_t(width), std::uint32_t(height)};
    const std::size_t total = pixels.size();
    const auto startsRun = [&](std::size_t i) {
        // A run costs two words whatever its length, so two equal pixels would gain nothing. A A A
        // A B C becomes 4 with the flag, A, then 2, B, C.
        return i + 2 < total && pixels[i] == pixels[i + 1] && pixels[i] == pixels[i + 2];
    };
    for (std::size_t begin = 0, end = 0; begin < total; begin = end) {
        if (startsRun(begin)) {
            while (end < total && pixels[end] == pixels[begin]) ++end;
            words.push_back(std::uint32_t(end - begin) | RunFlag);
            words.push_back(pixels[begin]);
        } else {
            while (end < total && !startsRun(end)) ++end;
            words.push_back(std::uint32_t(end - begin));
            words.insert(words.end(), pixels.begin() + begin, pixels.begin() + end);
        }
    }
    return {reinterpret_cast<const char*>(words.data()), words.size() * 4};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view data) {
    const auto read = [&](std::uint32_t* target, std::size_t count) {
        if (data.size() < count * 4) return false;
        std::memcpy(target, data.data(), count * 4);
        data.remove_prefix(count * 4);
        return true;
    };
    std::uint32_t size[2];
    if (!read(size, 2) || size[0] > LargestSide || size[1] > LargestSide) return std::nullopt;
    Bitmap result{int(size[0]), int(size[1])};
    for (std::size_t done = 0; done < result.pixels.size();) {
        std::uint32_t header;
        if (!read(&header, 1)) return std::nullopt;
        const std::size_t count = header & ~RunFlag;
        std::uint32_t* target = &result.pixels[done];
        // A count of 0 would keep the loop from advancing, and one beyond the remaining pixels
        // would write past the end. A run stores a single word, which is read into place and then
        // repeated.
        if (count == 0 || count > result.pixels.size() - done || !read(target, header & RunFlag ? 1 : count))
            return std::nullopt;
        if (header & RunFlag) std::fill_n(target + 1, count - 1, *target);
        done += count;
    }
    return result;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and doesn't own them. Its format skips the alpha byte while
    // the colours stay premultiplied, so half-transparent white is saved as mid grey.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_XBGR8888);
    const bool saved = view && IMG_SavePNG(view, file.c_str()) == 0;
    SDL_FreeSurface(view);
    if (!saved) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

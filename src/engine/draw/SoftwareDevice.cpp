/*
 * Draws textured, tinted triangles into a bitmap in memory, a row at a time. DrawTriangle finds
 * the span of each row by integer arithmetic, and TriangleShader samples the page, tints the texel
 * and blends it into the frame. Pixels are widened to 64 bits to be weighed and packed again when
 * stored. BeginFrame must come first, since it sizes the frame, and a page must be made before it
 * is drawn from. Bloom reads the frame as it stands, so what is drawn afterwards does not glow.
 */
#include "engine/draw/SoftwareDevice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int SubPixels = 256;

// A pixel with each channel in a 16-bit lane, so that one multiplication weighs all four.
using Wide = std::uint64_t;
constexpr Wide LaneMask = 0x00ff00ff00ff00ff;
constexpr Wide LaneOnes = 0x0001000100010001;
constexpr std::array<int, 4> LaneShift{0, 32, 16, 48};  // R G B A

// The shifted copy brings G and A into the upper half: 0x80402010 becomes 0x0080002000400010. That
// is why the lanes run R, B, G, A from the lowest.
Wide Widen(std::uint32_t pixel) {
    return (pixel | Wide(pixel) << 24) & LaneMask;
}

// The top byte of each lane must be clear, or it would spill into a neighbouring channel.
std::uint32_t Narrow(Wide pixel) {
    return std::uint32_t(pixel | pixel >> 24);
}

// Weights run from 0 to 256.
Wide Mix(Wide from, Wide to, unsigned weight) {
    // A lane reaches at most 255 * 256 + 128 = 65408, so nothing carries into the next one. The
    // 128 rounds to nearest.
    return (from * (256 - weight) + to * weight + 128 * LaneOnes) >> 8 & LaneMask;
}

unsigned Channel(Wide pixel, int index) {
    return pixel >> LaneShift[index] & 0xff;
}

// `x` and `y` are in 1/256 texel, from the centre of the first one.
inline Wide Sample(const Bitmap& page, int x, int y) {
    x = std::clamp(x, 0, (page.width - 1) * 256);
    y = std::clamp(y, 0, (page.height - 1) * 256);
    const std::uint32_t* upper = page.Row(y >> 8) + (x >> 8);
    // After the clamp, a position on the last row or column has no fraction. Staying on the same
    // texel then keeps the reads inside the page.
    const std::uint32_t* lower = y & 255 ? upper + page.width : upper;
    const int next = x & 255 ? 1 : 0;
    if (upper[0] == upper[next] && upper[0] == lower[0] && upper[0] == lower[next]) return Widen(upper[0]);
    return Mix(Mix(Widen(upper[0]), Widen(upper[next]), x & 255), Mix(Widen(lower[0]), Widen(lower[next]), x & 255),
               y & 255);
}

inline void Blend(std::uint32_t& target, Wide source) {
    const unsigned alpha = Channel(source, 3);
    if (alpha == 255) {
        target = Narrow(source);
        return;
    }
    // The target keeps the share that alpha leaves. Adding the top bit stretches 0..255 to 0..256,
    // so 128 weighs 129, and alpha 0 keeps the whole target, which makes the source added light.
    const Wide sum = source + Mix(Widen(target), 0, alpha + (alpha >> 7));
    // A lane that passed 255 has bit 8 set, and is then filled with ones: 200 + 100 = 300 ends as
    // 255.
    const Wide overflow = sum >> 8 & LaneOnes;
    target = Narrow((sum | overflow * 0xff) & LaneMask);
}

void FillSpan(std::uint32_t* begin, std::uint32_t* end, Wide color) {
    if (Channel(color, 3) == 255) return std::fill(begin, end, Narrow(color));
    std::for_each(begin, end, [color](std::uint32_t& target) { Blend(target, color); });
}

// A value that varies linearly over a triangle.
struct Plane {
    Plane() = default;
    Plane(const DeviceVertex* v, float a, float b, float c) : origin(v[0].position), value(a) {
        const Vec2 ab = v[1].position - origin, ac = v[2].position - origin;
        // Twice the signed area; either winding works, as the sign cancels in the division. With
        // next to no area the slope stays zero and the first vertex's value holds throughout.
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (std::abs(area) > 1e-3f)
            slope = Vec2((b - a) * ac.y - (c - a) * ab.y, (c - a) * ab.x - (b - a) * ac.x) / area;
    }
    float At(int x, int y) const { return value + slope.x * (x + 0.5f - origin.x) + slope.y * (y + 0.5f - origin.y); }

    Vec2 origin{0};
    float value = 0;
    Vec2 slope{0};
};

class TriangleShader {
public:
    TriangleShader(const Bitmap& page, const DeviceVertex* v) : page_(page) {
        const auto texels = [&](int axis, int size) {
            // Texel centres lie at halves, hence the - 0.5; the last 0.5 rounds the later cut to
            // int. On a page 4 wide, uv 0.5 gives 384.5, which is texel 1 and a half.
            const auto at = [&](int i) { return (v[i].uv[axis] * size - 0.5f) * 256 + 0.5f; };
            return Plane(v, at(0), at(1), at(2));
        };
        u_ = texels(0, page.width);
        v_ = texels(1, page.height);
        for (int i = 0; i < 4; ++i) {
            color_[i] = Plane(v, v[0].color[i], v[1].color[i], v[2].color[i]);
            tinted_ |= (v[0].color[i] & v[1].color[i] & v[2].color[i]) != 255;
            // Only change along x counts, because the tint is worked out afresh at the start of
            // each span.
            graded_ |= color_[i].slope.x != 0;
        }
    }

    void ShadeSpan(std::uint32_t* row, int y, int left, int right) const {
        const float u = u_.At(left, y), v = v_.At(left, y);
        std::array<unsigned, 4> tint = TintAt(left, y);
        if (!graded_ && u_.slope.x == 0 && v_.slope.x == 0)
            return FillSpan(row + left, row + right, Tinted(Sample(page_, int(u), int(v)), tint));
        for (int x = left; x < right; ++x) {
            const float step = float(x - left);
            Wide texel = Sample(page_, int(u + u_.slope.x * step), int(v + v_.slope.x * step));
            // A clear texel adds nothing and hides nothing, whatever its tint.
            if (!texel) continue;
            if (graded_) tint = TintAt(x, y);
            if (tinted_) texel = Tinted(texel, tint);
            Blend(row[x], texel);
        }
    }

private:
    std::array<unsigned, 4> TintAt(int x, int y) const {
        std::array<unsigned, 4> tint;
        // Scaling by 257 makes full tint 65535, which with the rounding in Tinted leaves a channel
        // of 255 at 255.
        for (int i = 0; i < 4; ++i) tint[i] = unsigned(std::clamp(color_[i].At(x, y), 0.f, 255.f) * 257);
        return tint;
    }

    static Wide Tinted(Wide texel, const std::array<unsigned, 4>& tint) {
        const auto lane = [&](int i) { return Wide((Channel(texel, i) * tint[i] + 0x8000) >> 16) << LaneShift[i]; };
        return lane(0) | lane(1) | lane(2) | lane(3);
    }

    const Bitmap& page_;
    Plane u_, v_;
    std::array<Plane, 4> color_;
    bool tinted_ = false, graded_ = false;
};

struct GridPoint {
    std::int64_t x, y;
};

// Division cuts towards zero, which is already upwards for negative values: 5 / 2 gives 3 and -5 /
// 2 gives -2. The divisor must be positive.
std::int64_t CeilDivide(std::int64_t value, std::int64_t divisor) {
    return value / divisor + (value % divisor > 0);
}

// The first pixel whose centre is at or beyond a coordinate. Two triangles that share an edge get the same answer from
// this exact arithmetic, so no pixel between them is missed or blended twice.
int FirstPixel(std::int64_t coordinate, int limit) {
    // Coordinate 384 is the centre of pixel 1 and gives 1, while 385 gives 2.
    return int(std::clamp<std::int64_t>(CeilDivide(coordinate - SubPixels / 2, SubPixels), 0, limit));
}

// The edge must not be level. DrawTriangle asks only for edges whose ends lie on both sides of the
// row's centre, or with the top exactly on it, so the divisor is above zero.
std::int64_t EdgeAt(GridPoint top, GridPoint bottom, std::int64_t y) {
    return top.x + CeilDivide((bottom.x - top.x) * (y - top.y), bottom.y - top.y);
}

void DrawTriangle(Bitmap& frame, const Bitmap& page, const DeviceVertex* vertices) {
    std::array<GridPoint, 3> p;
    for (int i = 0; i < 3; ++i)
        p[i] = {std::llround(vertices[i].position.x * SubPixels), std::llround(vertices[i].position.y * SubPixels)};
    std::ranges::sort(p, {}, &GridPoint::y);
    const TriangleShader shader(page, vertices);
    for (int y = FirstPixel(p[0].y, frame.height), end = FirstPixel(p[2].y, frame.height); y < end; ++y) {
        const std::int64_t centre = y * SubPixels + SubPixels / 2;
        const int a = FirstPixel(EdgeAt(p[0], p[2], centre), frame.width);
        const int b =
            FirstPixel(centre < p[1].y ? EdgeAt(p[0], p[1], centre) : EdgeAt(p[1], p[2], centre), frame.width);
        // The middle corner may lie on either side of the long edge, so either end can be the left
        // one.
        shader.ShadeSpan(frame.Row(y), y, std::min(a, b), std::max(a, b));
    }
}

void KeepAbove(Bitmap& bitmap, float threshold, float gain) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        Wide kept = 0;
        // Alpha stays 0. With threshold 0.5 and gain 2, a channel of 200 keeps (200 - 127.5) * 2 =
        // 145.
        for (int i = 0; i < 3; ++i)
            kept |= Wide(std::clamp((Channel(Widen(pixel), i) - threshold * 255) * gain, 0.f, 255.f)) << LaneShift[i];
        pixel = Narrow(kept);
    }
}

// Lightens towards white without ever clipping.
std::uint32_t Screened(std::uint32_t pixel, Wide light) {
    Wide result = Widen(pixel);
    // Light takes a share of the room left below 255: 200 lit by 100 gains 55 * 100 / 255 = 21.
    for (int i = 0; i < 3; ++i) result += Wide((255 - Channel(result, i)) * Channel(light, i) / 255) << LaneShift[i];
    return Narrow(result);
}

}  // namespace

void SoftwareDevice::BeginFrame(int width, int height, bool /*blooms*/) {
    frame_.width = width;
    frame_.height = height;
    frame_.pixels.assign(std::size_t(width) * height, 0xff000000);
}

void SoftwareDevice::DrawTriangles(int page, std::span<const DeviceVertex> vertices) {
    const Bitmap& texture = pages_.at(page);
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) DrawTriangle(frame_, texture, &vertices[i]);
}

int SoftwareDevice::Bloom(float threshold, float intensity) {
    Bitmap glow = frame_.Halved();
    KeepAbove(glow, threshold, intensity);
    int shrink = 2;
    for (; glow.width > BloomWidth; shrink *= 2) glow = glow.Halved();
    // From a frame pixel's centre to 1/256 texel of the glow. With shrink 4, pixel 6 gives 1664 /
    // 4 - 128 = 288, which is texel 1 and an eighth.
    const auto texel = [shrink](int pixel) { return (pixel * 256 + 128) / shrink - 128; };
    for (int y = 0; y < frame_.height; ++y)
        for (int x = 0; x < frame_.width; ++x)
            frame_.Row(y)[x] = Screened(frame_.Row(y)[x], Sample(glow, texel(x), texel(y)));
    return 1;
}

void SoftwareDevice::ResizePage(int page, int width, int height) {
    Bitmap& pixels = pages_.at(page);
    Bitmap larger(width, height);
    larger.Paste(pixels, 0, 0);
    pixels = std::move(larger);
}

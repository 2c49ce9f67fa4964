#include "engine/ui/text/Font.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <utility>

#include "engine/draw/Painter.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kJapaneseFace = 0;
constexpr int kKoreanFace = 1;
constexpr int kMeasuringSize = 1000;
// The font's own blank is so narrow that outlined words run together.
constexpr float kBlankAdvance = 0.29f;

using FacePointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FacePointer OpenFace(int index) {
    FacePointer face(TTF_OpenFontIndex(kFontFile, kMeasuringSize, index), TTF_CloseFont);
    if (!face) throw std::runtime_error(fmt::format("Can't read the font {}: install fonts-noto-cjk", kFontFile));
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

bool IsHangul(char32_t code) {
    return (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x3130 && code <= 0x318F);
}

// The box round the pixels that are not clear; empty when all are.
SDL_Rect InkOf(const SDL_Surface& surface) {
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<char*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if (row[x] >> 24 == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = y;
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

// White, with a clear pixel all round so that filtering keeps the edges soft.
std::vector<uint8_t> CutOut(const SDL_Surface& surface, const SDL_Rect& ink) {
    const int width = ink.w + 2;
    std::vector<uint8_t> rgba(static_cast<size_t>(width * (ink.h + 2) * 4), 255);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    for (int y = 0; y < ink.h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<char*>(surface.pixels) + (ink.y + y) * surface.pitch);
        for (int x = 0; x < ink.w; ++x) rgba[((y + 1) * width + x + 1) * 4 + 3] = row[ink.x + x] >> 24;
    }
    return rgba;
}

}  // namespace

// The faces differ only in the forms of Chinese characters, which of our languages Japanese alone uses. So the
// character picks the face, and a name in any script looks right in every language.
struct Font::Faces {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    } library;
    FacePointer japanese = OpenFace(kJapaneseFace);
    FacePointer korean = OpenFace(kKoreanFace);

    TTF_Font* For(char32_t code, int pixelSize, int outline) const {
        TTF_Font* face = (IsHangul(code) ? korean : japanese).get();
        TTF_SetFontSize(face, pixelSize);
        TTF_SetFontOutline(face, outline);
        return face;
    }
};

Font::Font() : faces_(std::make_unique<Faces>()) {}
Font::~Font() = default;

float Font::Advance(char32_t code) {
    if (code == ' ') return kBlankAdvance;
    const auto [entry, isNew] = advances_.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(faces_->For(code, kMeasuringSize, 0), code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

const Glyph& Font::Rasterised(Painter& painter, char32_t code, int pixelSize, int outline) {
    const uint64_t key = uint64_t{code} << 32 | static_cast<uint32_t>(pixelSize << 16 | outline);
    if (imageGeneration_ == painter.ImageGeneration()) {
        if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    }
    const Glyph glyph = Rasterise(painter, code, pixelSize, outline);
    if (std::exchange(imageGeneration_, painter.ImageGeneration()) != painter.ImageGeneration()) glyphs_.clear();
    return glyphs_[key] = glyph;
}

Glyph Font::Rasterise(Painter& painter, char32_t code, int pixelSize, int outline) {
    TTF_Font* face = faces_->For(code, pixelSize, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    // Where the pen stands on the surface, which grows to hold whatever sticks out of the line.
    const int penX = std::max(0, -left) + outline;
    const int baseline = std::max(TTF_FontAscent(face), top) + outline;

    TTF_SetFontOutline(face, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}), SDL_FreeSurface);
    const SDL_Rect ink = surface ? InkOf(*surface) : SDL_Rect{};
    if (ink.w <= 0) return {};
    return {painter.AddImage(ink.w + 2, ink.h + 2, CutOut(*surface, ink).data(), (ink.w + 2) * 4),
            Vec2(ink.x - 1 - penX, baseline - (ink.y + ink.h + 1))};
}

// The game's typeface: widths for layout, and glyphs rasterised on demand at the pixel size they are drawn at.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/draw/Sprite.h"

class Painter;

struct Glyph {
    Sprite sprite;    // its size is in pixels, and zero for a blank
    Vec2 bearing{0};  // pixels from the pen, on the baseline, to the sprite's bottom left
};

class Font : public Subsystem {
public:
    static Font& Get() { return Engine::Current().Get<Font>(); }

    // Throws when the font file is missing.
    Font();
    ~Font() override;

    // At size 1.
    float Advance(char32_t code);
    // With an `outline` in pixels, the glyph is the stroke round the letter. Good until the next call.
    const Glyph& Rasterised(Painter& painter, char32_t code, int pixelSize, int outline);
    std::size_t GlyphCount() const { return glyphs_.size(); }

private:
    struct Faces;

    Glyph Rasterise(Painter& painter, char32_t code, int pixelSize, int outline);

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int imageGeneration_ = -1;
};

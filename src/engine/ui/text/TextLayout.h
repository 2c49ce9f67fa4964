// Breaks styled characters into lines and shrinks them until they fit a box. Korean and English break at blanks,
// Japanese between any two characters but inside a katakana word or before closing punctuation or a small kana.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/ui/text/RichText.h"

struct TextBox {
    Vec2 size{0};
    bool wrap = true;
    float smallestScale = 1;  // how far the text may shrink to fit
    float lineSpacing = 1.25f;
};

struct TextLine {
    size_t begin = 0, end = 0;  // without the blanks and the break that end it
    float width = 0;
    float textSize = 0;  // of its largest character
    float middle = 0;    // below the top of the text
};

// Lengths are in canvas units, after shrinking.
struct TextLayout {
    std::vector<StyledChar> characters;
    std::vector<float> advances;
    std::vector<TextLine> lines;
    Vec2 size{0};
    float scale = 1;
    bool fits = true;
};

// `advanceOf` gives a character's width at size 1.
TextLayout LayOutText(std::span<const StyledChar> characters, const TextBox& box,
                      const std::function<float(char32_t)>& advanceOf);

// Reads UTF-8 text with <color=#rrggbb> and <size=N> tags into styled characters. Nothing is an error: a broken byte
// becomes U+FFFD, an unknown tag stays as text, a stray closing tag is dropped and an unclosed one runs to the end.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct StyledChar {
    char32_t code = 0;
    float size = 0;              // canvas units
    std::optional<Color> color;  // none: the label's own
};

std::vector<StyledChar> ParseRichText(std::string_view text, float baseSize);
std::vector<StyledChar> ParsePlainText(std::string_view text, float size);

// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text);
int CharacterCount(std::string_view text);
// The first `count` characters; all of a shorter text.
std::string_view FirstCharacters(std::string_view text, int count);

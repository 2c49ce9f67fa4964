/*
 * Decodes UTF-8 and applies tags in one pass from front to back. TakeCharacter is the only
 * decoder, and the counting, cutting and parsing functions all loop on it, so they agree on what
 * one character is. It removes at least one byte per call, which is what ends those loops on
 * broken text.
 */
#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kLargestSize = 400;

int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // Continuation bytes can't lead, and 0xC0 and 0xC1 could only spell ASCII in a longer form.
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

std::optional<unsigned> WholeNumber(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits must fill the whole text: an empty one, a sign, a trailing unit or an overflow
    // gives none.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text == "red") return Color::Red;
    if (text == "yellow") return Color::Hex(0xffff00);
    if (text == "white") return Color::White;
    return Color::Parse(text);
}

// The tags that are open, innermost last.
struct OpenTags {
    std::vector<float> sizes;
    // The bottom entry stands for untagged text. Both lists keep theirs, since the parser reads
    // back() for each character.
    std::vector<std::optional<Color>> colors{std::nullopt};

    // False when `tag`, the text between the angle brackets, is none that we know.
    bool Apply(std::string_view tag) {
        if (tag == "/color") {
            // A stray closing tag still counts as known, so it vanishes from the text.
            if (colors.size() > 1) colors.pop_back();
        } else if (tag == "/size") {
            if (sizes.size() > 1) sizes.pop_back();
        } else if (const auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt) {
            colors.push_back(color);
        } else if (const auto size = tag.starts_with("size=") ? WholeNumber(tag.substr(5)) : std::nullopt) {
            // A size of 0 becomes 1, and 9999 becomes 400.
            sizes.push_back(std::clamp(static_cast<float>(*size), 1.f, kLargestSize));
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = SequenceLength(lead);
    text.remove_prefix(1);
    if (length <= 1) return length == 1 ? lead : kReplacement;

    // Keeps the payload bits of the lead byte: five, four or three for lengths 2, 3 and 4.
    char32_t code = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and is read next as a character of its own, so a
        // cut-off sequence doesn't swallow the letter after it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        // For C3 A9, 3 shifted by six bits and joined with 0x29 gives 0xE9.
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? kReplacement : code;
}

int CharacterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // Cuts where decoding stopped, so no sequence is split; a count of 0 or less gives an empty
    // text.
    return text.substr(0, text.size() - rest.size());
}

std::vector<StyledChar> ParsePlainText(std::string_view text, float size) {
    std::vector<StyledChar> characters;
    while (!text.empty()) characters.push_back({TakeCharacter(text), size});
    return characters;
}

std::vector<StyledChar> ParseRichText(std::string_view text, float baseSize) {
    std::vector<StyledChar> characters;
    OpenTags tags{.sizes = {baseSize}};
    while (!text.empty()) {
        const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            // After an unknown tag only its opening bracket is taken as text, so a real tag
            // further on is still found.
            characters.push_back({TakeCharacter(text), tags.sizes.back(), tags.colors.back()});
        }
    }
    return characters;
}

#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr float kSlack = 0.5f;
constexpr float kShrinkStep = 0.95f;
// A text that is only a little too long looks better smaller than with a word on a line of its own.
constexpr float kRatherShrinkThanWrap = 0.82f;
// A line of glyphs is about as high as its size; spacing is only added between lines.
constexpr float kLineBody = 1;

bool IsBlank(char32_t code) {
    return code == ' ' || code == 0x3000;
}

bool IsJapanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool IsKatakana(char32_t code) {
    return code >= 0x30A1 && code <= 0x30FC && code != U'・';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverStartsLine =
        U"、。，．・：；？！ー～…）」』】％ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.:;?!)]%";
    constexpr std::u32string_view kNeverEndsLine = U"（「『【([+";
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    if (!IsJapanese(before) && !IsJapanese(after)) return false;
    if (IsKatakana(before) && IsKatakana(after)) return false;
    return kNeverStartsLine.find(after) == std::u32string_view::npos &&
           kNeverEndsLine.find(before) == std::u32string_view::npos;
}

class LineBreaker {
public:
    LineBreaker(TextLayout& layout, const TextBox& box) : layout_(layout), box_(box) {}

    // False when a word had to be cut in two.
    bool Run() {
        layout_.lines.clear();
        layout_.size = Vec2(0);
        const auto& text = layout_.characters;
        for (size_t begin = 0; begin < text.size();) {
            const size_t end = EndOfLine(begin);
            AddLine(begin, end);
            begin = end < text.size() && text[end].code == '\n' ? end + 1 : end;
        }
        return wordsWhole_;
    }

private:
    size_t EndOfLine(size_t begin) {
        const auto& text = layout_.characters;
        size_t lastBreak = begin;
        float width = 0;
        for (size_t i = begin; i < text.size(); ++i) {
            if (text[i].code == '\n') return i;
            if (i > begin && CanBreakBetween(text[i - 1].code, text[i].code)) lastBreak = i;
            width += layout_.advances[i];
            if (!box_.wrap || i == begin || IsBlank(text[i].code) || width <= box_.size.x + kSlack) continue;
            if (lastBreak > begin) return lastBreak;
            wordsWhole_ = false;
            return i;
        }
        return text.size();
    }

    void AddLine(size_t begin, size_t end) {
        const auto& text = layout_.characters;
        while (end > begin && IsBlank(text[end - 1].code)) --end;
        TextLine line{.begin = begin, .end = end, .textSize = text[begin].size};
        for (size_t i = begin; i < end; ++i) {
            line.width += layout_.advances[i];
            line.textSize = std::max(line.textSize, text[i].size);
        }
        if (!layout_.lines.empty()) layout_.size.y += line.textSize * (box_.lineSpacing - kLineBody);
        line.middle = layout_.size.y + line.textSize * kLineBody / 2;
        layout_.size = {std::max(layout_.size.x, line.width), layout_.size.y + line.textSize * kLineBody};
        layout_.lines.push_back(line);
    }

    TextLayout& layout_;
    const TextBox& box_;
    bool wordsWhole_ = true;
};

float WidestParagraph(const TextLayout& layout) {
    float widest = 0, width = 0;
    for (size_t i = 0; i < layout.characters.size(); ++i) {
        width = layout.characters[i].code == '\n' ? 0 : width + layout.advances[i];
        widest = std::max(widest, width);
    }
    return widest;
}

void Shrink(TextLayout& layout, float scale) {
    const float factor = scale / layout.scale;
    for (StyledChar& character : layout.characters) character.size *= factor;
    for (float& advance : layout.advances) advance *= factor;
    layout.scale = scale;
}

}  // namespace

TextLayout LayOutText(std::span<const StyledChar> characters, const TextBox& box,
                      const std::function<float(char32_t)>& advanceOf) {
    TextLayout layout{.characters = {characters.begin(), characters.end()}};
    layout.advances.reserve(characters.size());
    for (const StyledChar& character : characters) {
        layout.advances.push_back(character.code < ' ' ? 0 : advanceOf(character.code) * character.size);
    }
    const float oneLine = box.size.x / std::max(WidestParagraph(layout), 1.f);
    if (oneLine < 1 && oneLine >= std::max(box.smallestScale, box.wrap ? kRatherShrinkThanWrap : 0))
        Shrink(layout, oneLine);
    while (true) {
        const bool wordsWhole = LineBreaker(layout, box).Run();
        layout.fits = layout.size.x <= box.size.x + kSlack && layout.size.y <= box.size.y + kSlack;
        if ((layout.fits && wordsWhole) || layout.scale <= box.smallestScale) return layout;
        Shrink(layout, std::max(layout.scale * kShrinkStep, box.smallestScale));
    }
}

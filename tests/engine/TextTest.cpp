/*
 * Checks how marked-up text is read into styled characters and how these are laid out in a box.
 * Laid joins the two steps with a fixed-width font, and Lines cuts the result into one string per
 * line, so that the tests can compare whole line breaks.
 */
#include <gmock/gmock.h>

#include "engine/ui/text/TextLayout.h"

namespace {

using testing::ElementsAre;

std::u32string Codes(std::span<const StyledChar> characters) {
    std::u32string codes;
    for (const StyledChar& character : characters) codes += character.code;
    return codes;
}

// Every character is 10 units wide and high.
TextLayout Laid(std::string_view text, TextBox box) {
    // The width is given per unit of size, so at size 10 a character takes 10 units.
    return LayOutText(ParseRichText(text, 10), box, [](char32_t) { return 1.f; });
}

std::vector<std::u32string> Lines(std::string_view text, float charactersPerLine) {
    const TextLayout layout = Laid(text, {.size = {10 * charactersPerLine, 1000}});
    std::vector<std::u32string> lines;
    for (const TextLine& line : layout.lines) {
        lines.push_back(Codes(std::span(layout.characters).subspan(line.begin, line.end - line.begin)));
    }
    return lines;
}

TEST(RichText, NestedTagsStyleOnlyWhatTheyEnclose) {
    const auto text = ParseRichText("a<color=#ff0000>b<size=40><color=#00ff00>가</color>d</size></color>e", 20);
    ASSERT_EQ(Codes(text), U"ab가de");
    EXPECT_EQ(text[2].color, Color::Hex(0x00ff00));
    EXPECT_EQ(text[3].color, Color::Red);
    EXPECT_EQ(text[3].size, 40);
    EXPECT_FALSE(text[4].color);
    EXPECT_EQ(text[4].size, 20);
}

TEST(RichText, BrokenInputStillReads) {
    // Stray closing tags vanish, while unknown or malformed tags stay as text. A UTF-8 sequence
    // cut short, or an encoded surrogate, gives one U+FFFD, and the "z" after a lone lead byte is
    // kept.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"</color></size>a", U"a"},          {"<color=#ff0000>a", U"a"},
        {"1 < 2 <b>", U"1 < 2 <b>"},         {"<size=big><color=#12", U"<size=big><color=#12"},
        {"\xFFz\xEA\xB0", U"\uFFFDz\uFFFD"}, {"\xEAz\xED\xA0\x80", U"\uFFFDz\uFFFD"},
    };
    for (const auto& [text, read] : cases) EXPECT_EQ(Codes(ParseRichText(text, 10)), read) << text;
    EXPECT_LE(ParseRichText("<size=4000000000>a", 10).at(0).size, 400);
    EXPECT_EQ(Codes(ParsePlainText("<size=9>", 10)), U"<size=9>");
}

TEST(TextLayout, BreaksWhereEachLanguageAllows) {
    EXPECT_THAT(Lines("one two three", 7), ElementsAre(U"one two", U"three"));
    EXPECT_THAT(Lines("보석이 부족합니다.", 7), ElementsAre(U"보석이", U"부족합니다."));
    EXPECT_THAT(Lines("宝石が足りません", 5), ElementsAre(U"宝石が足り", U"ません"));
    // Five characters would fit, but "。" may not begin a line, so "ん" moves down with it.
    EXPECT_THAT(Lines("足りません。次へ", 5), ElementsAre(U"足りませ", U"ん。次へ"));
    // The katakana word moves down whole instead of being split after "ログ".
    EXPECT_THAT(Lines("今すぐログイン", 5), ElementsAre(U"今すぐ", U"ログイン"));
    EXPECT_THAT(Lines("a\n\nb", 5), ElementsAre(U"a", U"", U"b"));
    // Even with no width at all, each line takes one character, so the layout always moves on.
    EXPECT_THAT(Lines("abc", 0), ElementsAre(U"a", U"b", U"c"));
}

TEST(TextLayout, ShrinksToFitDownToTheFloor) {
    const TextBox box{.size = {60, 12}, .smallestScale = 0.5f};
    EXPECT_EQ(Laid("abcdef", box).scale, 1);

    const TextLayout shrunk = Laid("abcdefghij", box);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.lines.size(), 1u);
    // Ten characters are 100 units wide at full size, and 60 / 100 = 0.6.
    EXPECT_NEAR(shrunk.scale, 0.6f, 0.03f);

    // At the floor of 0.5 a line holds 60 / 5 = 12 characters, so 40 need four lines, too many for
    // a height of 12.
    const TextLayout tooLong = Laid(std::string(40, 'a'), box);
    EXPECT_FALSE(tooLong.fits);
    EXPECT_EQ(tooLong.scale, 0.5f);
}

}  // namespace

/*
 * Picks a row's text by language and offers two helpers for UTF-8 source texts, one that detects
 * Korean and one that trims blanks.
 */
#include "shell/localization/LocalizedData.h"

namespace {

#define TOVRIN_LANGUAGE_COLUMN(Name, member, code, translated, label) &LocalizedData::member,
// The table follows the order of TOVRIN_LANGUAGES, and Text indexes it with the enumerator, so the
// SystemLanguage values must count up from 0 in that same order.
constexpr std::string LocalizedData::*Columns[] = {TOVRIN_LANGUAGES(TOVRIN_LANGUAGE_COLUMN)};
#undef TOVRIN_LANGUAGE_COLUMN

}  // namespace

std::string& LocalizedData::Text(SystemLanguage language) {
    return this->*Columns[static_cast<size_t>(language)];
}

const std::string& LocalizedData::Text(SystemLanguage language) const {
    return this->*Columns[static_cast<size_t>(language)];
}

bool HasKorean(std::string_view text) {
    // Hangul takes three bytes, the first of them 1110xxxx.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        if ((text[i] & 0xF0) != 0xE0) continue;
        // The bytes EA B0 80 give 0xA000 + 0xC00 + 0 = 0xAC00, the first syllable of the range
        // below.
        const int letter = (text[i] & 0x0F) << 12 | (text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F);
        if ((letter >= 0xAC00 && letter <= 0xD7A3) || (letter >= 0x3131 && letter <= 0x318E)) return true;
    }
    return false;
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // A text of blanks alone ends here, since substr would throw for npos. The result is a view
    // into the argument and must not outlive it.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

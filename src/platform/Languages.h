// Every language that the game knows, in one list. The enumeration, the names, the languages that the player can have
// and the tests' languages follow from it, and so do the members of the localization file and the columns of
// content/locale. An entry that lacks one of its five parts doesn't compile. docs/architecture.md: "A language".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// X(Name, member, code, translated, label), the language of the keys first:
//   Name        the enumerator, and as text what "SELECTLANGUAGE" stores and the analytics are told
//   member      its member in the rows of the localization file; "[member]" marks a text still to be translated
//   code        how a system locale ("ko_KR.UTF-8") and the --language option name it
//   translated  true: it has a column in content/locale, in this order after the Korean key, and can be chosen;
//               false: the file carries it, but English stands in for it
//   label       how the language buttons name it
#define TOVRIN_LANGUAGES(X)               \
    X(Korean, kr, "ko", true, "한국어")   \
    X(English, en, "en", true, "ENGLISH") \
    X(Japanese, jp, "ja", true, "日本語") \
    X(ChineseTraditional, cntw, "zh_TW", false, "中文(繁體)")

#define TOVRIN_LANGUAGE_ENUMERATOR(Name, member, code, translated, label) Name,
enum class SystemLanguage { TOVRIN_LANGUAGES(TOVRIN_LANGUAGE_ENUMERATOR) };
#undef TOVRIN_LANGUAGE_ENUMERATOR

struct LanguageInfo {
    SystemLanguage language;
    std::string_view name, member, code;
    bool translated;
    std::string_view label;
};

#define TOVRIN_LANGUAGE_INFO(Name, member, code, translated, label) \
    LanguageInfo{SystemLanguage::Name, #Name, #member, code, translated, label},
inline constexpr LanguageInfo Languages[] = {TOVRIN_LANGUAGES(TOVRIN_LANGUAGE_INFO)};
#undef TOVRIN_LANGUAGE_INFO

// Stands in for every language that isn't translated.
inline constexpr SystemLanguage FallbackLanguage = SystemLanguage::English;

constexpr const LanguageInfo& InfoOf(SystemLanguage language) {
    return Languages[static_cast<size_t>(language)];
}

constexpr size_t CountTranslated() {
    size_t count = 0;
    for (const LanguageInfo& info : Languages) count += info.translated ? 1 : 0;
    return count;
}

// The languages that the player can have, in the list's order; the first is the language of the keys.
inline constexpr std::array<SystemLanguage, CountTranslated()> TranslatedLanguages = [] {
    std::array<SystemLanguage, CountTranslated()> found{};
    size_t at = 0;
    for (const LanguageInfo& info : Languages) {
        if (info.translated) found[at++] = info.language;
    }
    return found;
}();

static_assert(TranslatedLanguages[0] == SystemLanguage::Korean, "the texts' keys are Korean");
static_assert(InfoOf(FallbackLanguage).translated);

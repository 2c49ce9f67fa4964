// The localization file, which the build writes from content/locale and a newer copy in the data folder may replace.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"
#include "platform/Languages.h"

// JSON_FIELDS names its fields as written, so a list that a macro makes is expanded first.
#define TOVRIN_EXPANDED_FIELDS(...) JSON_FIELDS(__VA_ARGS__)
#define TOVRIN_LANGUAGE_TEXT(Name, member, code, translated, label) std::string member;
#define TOVRIN_LANGUAGE_MEMBER(Name, member, code, translated, label) member,

// One text in every language: kr, en, jp, cntw, ..., by the members of Languages.
struct LocalizedData {
    std::string key;
    TOVRIN_LANGUAGES(TOVRIN_LANGUAGE_TEXT)
    std::string path, file, place;  // Where the text is used; notes for translators.
    TOVRIN_EXPANDED_FIELDS(key, TOVRIN_LANGUAGES(TOVRIN_LANGUAGE_MEMBER) path, file, place)

    std::string& Text(SystemLanguage language);
    const std::string& Text(SystemLanguage language) const;
};

#undef TOVRIN_LANGUAGE_MEMBER
#undef TOVRIN_LANGUAGE_TEXT
#undef TOVRIN_EXPANDED_FIELDS

struct LocalizedDataList {
    std::string date;
    std::string version = "0.0.0";
    std::vector<LocalizedData> LocalizedList;
    JSON_FIELDS(date, version, LocalizedList)
};

// Whether the UTF-8 text holds a Hangul syllable or letter.
bool HasKorean(std::string_view text);
// A text is also found under its trimmed form.
std::string_view TrimBlanks(std::string_view text);

// The localization file, which the build writes from content/locale and a newer copy in the data folder may replace.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Fields.h"

struct LocalizedData {
    std::string key, kr, en, jp, cntw;
    std::string path, file, place;  // Where the text is used; notes for translators.
    JSON_FIELDS(key, kr, en, jp, cntw, path, file, place)
};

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

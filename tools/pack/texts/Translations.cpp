/*
 * Gathers the translation rows, finds Korean texts that have none, and turns the rows into the
 * localization asset. The constructor fills the entries by way of Add, and CheckCoverage then
 * looks up table cells and string literals among them. Problems don't stop the work: they pile up
 * in `faults` and `duplicates`, and the caller decides what to do with them.
 */
#include "pack/texts/Translations.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/Files.h"
#include "pack/Tsv.h"
#include "platform/Languages.h"
#include "shell/localization/LocalizedData.h"

namespace {

// The set sorts the paths, since directory iteration has no fixed order. Which of two duplicate
// rows comes first thus stays the same between runs.
std::set<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
    return {std::filesystem::recursive_directory_iterator(folder), {}};
}

// The placeholders and tags of a text, which a translation may move but not change. Other words in angle brackets
// are plain text.
std::multiset<std::string_view> Markup(std::string_view text) {
    // A multiset ignores order but counts repeats: "{0} of {1}" matches "{1}: {0}", but not "{0}
    // of {0}". The views point into `text`, which must outlive them.
    std::multiset<std::string_view> found;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        for (const std::string_view opening : {"{", "<color", "</color", "<size", "</size"}) {
            // The piece runs up to the closing sign, so attributes count as well: "<color=red>"
            // gives "<color=red", which differs from "<color=blue".
            if (rest.starts_with(opening)) found.insert(rest.substr(0, rest.find_first_of("}>")));
        }
    }
    return found;
}

// "Korean, English and Japanese": the columns of a row, from the list of languages.
std::string ColumnNames() {
    std::string names;
    for (size_t i = 0; i < TranslatedLanguages.size(); ++i) {
        if (i > 0) names += i + 1 == TranslatedLanguages.size() ? " and " : ", ";
        names += InfoOf(TranslatedLanguages[i]).name;
    }
    return names;
}

std::string OnOneLine(std::string text) {
    // The replacement holds no real line break, so the search runs out and the loop ends.
    for (size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "\\n");
    return text;
}

}  // namespace

Translations::Translations(const std::filesystem::path& localeDir) : localeDir_(localeDir) {
    for (const std::filesystem::path& file : FilesBelow(localeDir)) {
        if (file.extension() != ".tsv") continue;
        for (const TsvLine& line : ReadTsv(file)) Add(line.cells, line.place);
    }
}

void Translations::Add(const std::vector<std::string>& cells, const std::string& place) {
    if (cells.size() > TranslatedLanguages.size()) {
        faults.push_back(
            fmt::format("{}: more cells than languages: a row is {} with a tab between them", place, ColumnNames()));
        return;
    }
    for (size_t column = 0; column < TranslatedLanguages.size(); ++column) {
        // A short row and an empty cell count alike as a missing text. Only the first gap of a row
        // is reported, and the row is left out.
        if (column < cells.size() && !cells[column].empty()) continue;
        faults.push_back(fmt::format("{}: no {} text (column {}): a row is {} with a tab between them", place,
                                     InfoOf(TranslatedLanguages[column]).name, column + 1, ColumnNames()));
        return;
    }
    // From here on the row has exactly one filled cell for each language, so the first cell exists
    // and the rest line up with the languages after Korean.
    const std::string& key = cells[0];
    if (std::ranges::any_of(cells, [&key](const std::string& text) { return Markup(text) != Markup(key); })) {
        // The row is still entered, so CheckCoverage won't report its key as missing on top of
        // this fault.
        faults.push_back(place + ": a translation's placeholders or tags differ from the Korean text's");
    }
    // For a known key try_emplace changes nothing and gives the earlier entry, whose place the
    // warning names.
    const auto [entry, isNew] = entries_.try_emplace(key, Entry{{cells.begin() + 1, cells.end()}, place});
    if (!isNew)
        duplicates.push_back(fmt::format("{}: \"{}\" is already at {}", place, OnOneLine(key), entry->second.place));
}

void Translations::CheckCoverage(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : FilesBelow(folder)) {
        const std::filesystem::path kind = file.extension();
        // Tables directly in the locale folder are the rows themselves. Paths compare by spelling,
        // so `folder` must be written the same way as the constructor's path; PackTexts builds
        // both from Content().
        if (kind == ".tsv" && file.parent_path() != localeDir_) {
            for (const TsvLine& line : ReadTsv(file)) {
                for (const std::string& cell : line.cells) CheckText(cell, line.place);
            }
        } else if (kind == ".cpp" || kind == ".h" || kind == ".json") {
            const std::string source = ReadFile(file).value_or("");
            // Spares the scan for a source that has no Korean at all, comments included.
            if (!HasKorean(source)) continue;
            for (const Literal& literal : FindLiterals(source))
                CheckText(literal.text, fmt::format("{}:{}", file.string(), literal.line));
        }
    }
}

void Translations::CheckText(const std::string& text, const std::string& place) {
    // A text is covered by a row for it as it stands or for what TrimBlanks makes of it, so blanks
    // around a literal need no row of their own.
    if (!HasKorean(text) || entries_.contains(text) || entries_.contains(TrimBlanks(text))) return;
    faults.push_back(fmt::format("{}: content/locale has no row for \"{}\"", place, OnOneLine(text)));
}

std::string Translations::ToJson() const {
    LocalizedDataList list;
    list.version = "1.0.0";
    // The map is walked in key order, so the asset doesn't depend on which file holds a row.
    for (const auto& [key, entry] : entries_) {
        LocalizedData& row = list.LocalizedList.emplace_back(LocalizedData{.key = key});
        row.Text(TranslatedLanguages[0]) = key;
        // The key took the first language, so texts[0] belongs to TranslatedLanguages[1], and so
        // on.
        for (size_t i = 0; i < entry.texts.size(); ++i) row.Text(TranslatedLanguages[i + 1]) = entry.texts[i];
    }
    return fields::ToJson(list);
}

#include "pack/texts/Translations.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/Files.h"
#include "pack/Tsv.h"
#include "shell/localization/LocalizedData.h"

namespace {

std::set<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
    return {std::filesystem::recursive_directory_iterator(folder), {}};
}

// The placeholders and tags of a text, which a translation may move but not change. Other words in angle brackets
// are plain text.
std::multiset<std::string_view> Markup(std::string_view text) {
    std::multiset<std::string_view> found;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        for (const std::string_view opening : {"{", "<color", "</color", "<size", "</size"}) {
            if (rest.starts_with(opening)) found.insert(rest.substr(0, rest.find_first_of("}>")));
        }
    }
    return found;
}

std::string OnOneLine(std::string text) {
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
    if (cells.size() != 3 || std::ranges::count(cells, "") > 0) {
        faults.push_back(place + ": a row is Korean, English and Japanese with a tab between them");
        return;
    }
    const std::string& key = cells[0];
    if (Markup(cells[1]) != Markup(key) || Markup(cells[2]) != Markup(key)) {
        faults.push_back(place + ": a translation's placeholders or tags differ from the Korean text's");
    }
    const auto [entry, isNew] = entries_.try_emplace(key, Entry{cells[1], cells[2], place});
    if (!isNew)
        duplicates.push_back(fmt::format("{}: \"{}\" is already at {}", place, OnOneLine(key), entry->second.place));
}

void Translations::CheckCoverage(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : FilesBelow(folder)) {
        const std::filesystem::path kind = file.extension();
        if (kind == ".tsv" && file.parent_path() != localeDir_) {
            for (const TsvLine& line : ReadTsv(file)) {
                for (const std::string& cell : line.cells) CheckText(cell, line.place);
            }
        } else if (kind == ".cpp" || kind == ".h" || kind == ".json") {
            const std::string source = ReadFile(file).value_or("");
            if (!HasKorean(source)) continue;
            for (const Literal& literal : FindLiterals(source))
                CheckText(literal.text, fmt::format("{}:{}", file.string(), literal.line));
        }
    }
}

void Translations::CheckText(const std::string& text, const std::string& place) {
    if (!HasKorean(text) || entries_.contains(text) || entries_.contains(TrimBlanks(text))) return;
    faults.push_back(fmt::format("{}: content/locale has no row for \"{}\"", place, OnOneLine(text)));
}

std::string Translations::ToJson() const {
    LocalizedDataList list;
    list.version = "1.0.0";
    for (const auto& [key, entry] : entries_) {
        list.LocalizedList.push_back({.key = key, .kr = key, .en = entry.english, .jp = entry.japanese});
    }
    return fields::ToJson(list);
}

// The rows of content/locale, and the check that every Korean text of the game is among them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The string literals of C++ or JSON text, with escapes resolved and adjacent literals joined.
struct Literal {
    int line = 0;
    std::string text;
};
std::vector<Literal> FindLiterals(std::string_view source);

class Translations {
public:
    // Reads every .tsv file of the folder. Of two rows with the same key the first counts.
    explicit Translations(const std::filesystem::path& localeDir);

    // Looks through the sources, tables and JSON files below the folder for Korean texts without a row.
    void CheckCoverage(const std::filesystem::path& folder);
    // The localization asset.
    std::string ToJson() const;

    // Each names its file and line.
    std::vector<std::string> faults, duplicates;

private:
    struct Entry {
        std::vector<std::string> texts;  // one for each translated language after Korean, in their order
        std::string place;
    };

    void Add(const std::vector<std::string>& cells, const std::string& place);
    void CheckText(const std::string& text, const std::string& place);

    std::filesystem::path localeDir_;
    std::map<std::string, Entry, std::less<>> entries_;
};

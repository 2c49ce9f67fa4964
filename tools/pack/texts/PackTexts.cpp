/*
 * Loads the locale rows, checks that the sources and the content folder are covered, and writes
 * the localization asset. Duplicates only warn, while faults are gathered and thrown together
 * before the asset is written.
 */
#include <fmt/ranges.h>

#include "pack/Pack.h"
#include "pack/texts/Translations.h"

void PackTexts(const PackPaths& paths) {
    const std::filesystem::path localeDir = paths.Content() / "locale";
    Translations translations(localeDir);
    translations.CheckCoverage(paths.project / "src");
    translations.CheckCoverage(paths.Content());

    for (const std::string& duplicate : translations.duplicates) fmt::print(stderr, "warning: {}\n", duplicate);
    if (!translations.faults.empty()) {
        throw PackError(localeDir, fmt::format("texts are not translated\n{}", fmt::join(translations.faults, "\n")));
    }
    WriteAsset(paths.assets / "LocalizedData.json", translations.ToJson());
}

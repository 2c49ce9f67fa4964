// The key texts of this build, read from the packaged settings/build.json on first use. The repository holds
// development values; the CMake option TOVRIN_SETTINGS_DIR points a release at others.
#pragma once

#include <filesystem>
#include <string>

struct BuildSettings {
    std::string table_key;         // design tables
    std::string account_key;       // the signed-in account id in the preferences
    std::string save_key;          // the save file and the ranking caches
    std::string analytics_key;     // the analytics service
    std::string sample_table_key;  // the tables of the sample data layer

    // Both throw when the file or one of its keys is missing.
    static BuildSettings Read(const std::filesystem::path& file);
    static const BuildSettings& Get();
};

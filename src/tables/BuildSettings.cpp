/*
 * Loads the key texts from a JSON file and insists that each one is there as a string.
 */
#include "tables/BuildSettings.h"

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/data/Json.h"

BuildSettings BuildSettings::Read(const std::filesystem::path& file) {
    // A missing file or broken JSON becomes an empty value, so it fails at the first required key.
    const Json settings = Json::Parse(ReadFile(file).value_or("")).value_or(Json());
    const auto required = [&](const char* name) {
        if (!settings[name].IsString()) throw std::runtime_error(file.string() + " holds no " + name);
        return settings[name].String();
    };
    return {required("table_key"), required("account_key"), required("save_key"), required("analytics_key"),
            required("sample_table_key")};
}

const BuildSettings& BuildSettings::Get() {
    // If Read throws, the static stays uninitialised and the next call tries again.
    static const BuildSettings settings = Read(PackagedAssetDir() / "settings/build.json");
    return settings;
}

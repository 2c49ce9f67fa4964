/*
 * Finds, reads and writes files for the pack steps, turning failures into a PackError that names
 * the file, and holds the steps for settings and samples. JSON is parsed and dumped again on its
 * way to the assets, so a malformed source stops the step.
 */
#include "pack/Pack.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/data/Cipher.h"

namespace fs = std::filesystem;

// A missing folder counts as an empty one. Sorting matters because the file system lists entries
// in no set order.
std::vector<fs::path> ListSources(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string ReadSource(const fs::path& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) throw PackError(file, "cannot be read");
    return std::move(*text);
}

Json ReadJsonSource(const fs::path& file) {
    std::string error;
    std::optional<Json> value = Json::Parse(ReadSource(file), &error);
    if (!value) throw PackError(file, error);
    return std::move(*value);
}

void WriteAsset(const fs::path& file, std::string_view bytes) {
    if (!WriteFileAtomically(file, bytes)) throw PackError(file, "cannot be written");
}

void PackSettings(const PackPaths& paths) {
    for (const fs::path& file : ListSources(paths.settings, ".json")) {
        if (file.filename() != OperatorSettings)
            WriteAsset(paths.assets / "settings" / file.filename(), ReadJsonSource(file).Dump());
    }
}

void PackOperator(const PackPaths& paths) {
    WriteAsset(paths.assets / "settings" / OperatorSettings, ReadJsonSource(paths.settings / OperatorSettings).Dump());
}

// The key is read before the samples are listed, so build.json must be there even when there are
// none. Only tables whose name starts with "Data_" are encrypted, the others are written as plain
// JSON, and all of them lose their extension.
void PackSamples(const PackPaths& paths) {
    const std::string key = ReadJsonSource(paths.settings / "build.json")["sample_table_key"].String();
    for (const fs::path& file : ListSources(paths.Content() / "samples", ".json")) {
        const std::string name = file.stem(), table = ReadJsonSource(file).Dump();
        WriteAsset(paths.assets / "TableData" / name, name.starts_with("Data_") ? cipher::Encrypt(table, key) : table);
    }
}

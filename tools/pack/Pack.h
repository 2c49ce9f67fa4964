// The steps that turn content/ into the assets that the game reads. A step throws a PackError, which names the file
// and the place in it, for anything that is dangling or out of range.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/Json.h"

struct PackPaths {
    std::filesystem::path project;
    std::filesystem::path settings;
    std::filesystem::path assets;

    std::filesystem::path Content() const { return project / "content"; }
};

struct PackError : std::runtime_error {
    PackError(const std::filesystem::path& file, std::string_view problem)
        : std::runtime_error(fmt::format("{}: {}", file.native(), problem)) {}
};

void PackArt(const PackPaths& paths);
void PackFighters(const PackPaths& paths);
void PackSamples(const PackPaths& paths);
// Every settings file but the operator account's, which only an operator build packs, by the step of its own.
void PackSettings(const PackPaths& paths);
void PackOperator(const PackPaths& paths);
inline constexpr const char* OperatorSettings = "operator.json";
void PackSounds(const PackPaths& paths);
void PackTables(const PackPaths& paths);
void PackTexts(const PackPaths& paths);

// Every file below the folder with that extension, in sorted order.
std::vector<std::filesystem::path> ListSources(const std::filesystem::path& folder, std::string_view extension);
std::string ReadSource(const std::filesystem::path& file);
Json ReadJsonSource(const std::filesystem::path& file);
void WriteAsset(const std::filesystem::path& file, std::string_view bytes);

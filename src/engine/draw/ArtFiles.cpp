#include "engine/draw/ArtFiles.h"

#include <fmt/format.h>

#include "engine/core/Files.h"

std::string ReadArt(std::string_view name) {
    std::optional<std::string> bytes = ReadAsset(fmt::format("art/{}", name));
    if (!bytes) throw std::runtime_error(fmt::format("the asset art/{} is missing", name));
    return std::move(*bytes);
}

Json ReadArtJson(std::string_view nameWithoutExtension) {
    std::string error;
    std::optional<Json> json = Json::Parse(ReadArt(fmt::format("{}.json", nameWithoutExtension)), &error);
    if (!json)
        throw std::runtime_error(fmt::format("the asset art/{}.json is malformed: {}", nameWithoutExtension, error));
    return std::move(*json);
}

bool ArtJsonExists(std::string_view nameWithoutExtension) {
    return std::filesystem::exists(AssetPath(fmt::format("art/{}.json", nameWithoutExtension)));
}

/*
 * Reads files below the assets' "art" folder, whole, in part or parsed as JSON, and turns a
 * missing or malformed one into an exception that names it.
 */
#include "engine/draw/ArtFiles.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Files.h"

std::string ReadArt(std::string_view name) {
    std::optional<std::string> bytes = ReadAsset(fmt::format("art/{}", name));
    if (!bytes) throw std::runtime_error(fmt::format("the asset art/{} is missing", name));
    return std::move(*bytes);
}

std::string ReadArtPart(std::string_view name, std::size_t offset, std::size_t bytes) {
    // Binary mode, so that offsets count the file's bytes and no line ending is translated.
    std::ifstream file(AssetPath(fmt::format("art/{}", name)), std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("the asset art/{} is missing", name));
    std::string part(bytes, '\0');
    file.seekg(std::streamoff(offset));
    file.read(part.data(), std::streamsize(bytes));
    // A read past the end fails the stream, and gcount then tells what did arrive: 20 bytes asked
    // from offset 90 of a 100-byte file give 10.
    part.resize(file ? bytes : std::size_t(std::max<std::streamsize>(file.gcount(), 0)));
    return part;
}

Json ReadArtJson(std::string_view nameWithoutExtension) {
    std::string error;
    std::optional<Json> json = Json::Parse(ReadArt(fmt::format("{}.json", nameWithoutExtension)), &error);
    if (!json)
        throw std::runtime_error(fmt::format("the asset art/{}.json is malformed: {}", nameWithoutExtension, error));
    return std::move(*json);
}

// Lets a caller ask first about an optional file, as ReadArtJson throws without it.
bool ArtJsonExists(std::string_view nameWithoutExtension) {
    return std::filesystem::exists(AssetPath(fmt::format("art/{}.json", nameWithoutExtension)));
}

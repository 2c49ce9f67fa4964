// The packed art's place among the assets.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Json.h"

// Names are paths below the asset folder's "art". Both readers throw, naming the file, when it is missing or malformed.
std::string ReadArt(std::string_view name);
// `bytes` of the file from `offset` on; fewer where the file ends sooner.
std::string ReadArtPart(std::string_view name, std::size_t offset, std::size_t bytes);
Json ReadArtJson(std::string_view nameWithoutExtension);
bool ArtJsonExists(std::string_view nameWithoutExtension);

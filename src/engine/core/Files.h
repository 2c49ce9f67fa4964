// Whole files in and out, and the packaged assets by name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// `ToDisk` waits until the new file and its name are on the disk, so that even a power cut leaves the old file or the
// new one whole: some file systems otherwise keep the new name with no contents. That costs a millisecond or more, so
// the frequent saves that lose little (`Later`) leave it to the system.
enum class Flush { ToDisk, Later };

// Writes a temporary file and renames it over the old one, so a kill at any moment leaves one or the other whole.
// Missing folders are made. On failure it logs an error, keeps the old file and answers false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, Flush flush = Flush::ToDisk);
// How many writes of that file have been flushed to the disk so far in this process.
int FlushedWrites(const std::filesystem::path& path);

// A name is a path below the engine's asset folder, such as "Data/TD_Stage".
std::filesystem::path AssetPath(std::string_view name);
std::optional<std::string> ReadAsset(std::string_view name);

// "assets" beside the running program.
std::filesystem::path PackagedAssetDir();

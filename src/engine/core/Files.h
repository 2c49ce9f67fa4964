// Whole files in and out, and the packaged assets by name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// `ToDisk` waits until the new file and its name are on the disk, so that even a power cut leaves the old file or the
// new one whole: some file systems otherwise keep the new name with no contents. That costs a millisecond or more, so
// the frequent saves that lose little (`Later`) leave it to the system.
enum class Flush { ToDisk, Later };

// What a write keeps beside the bytes.
struct FileKeeping {
    // A second name, in the same folder, that each flushed write gives the file too, so that it names the last flushed
    // bytes whatever a power cut makes of the unflushed writes after them.
    std::filesystem::path flushedCopy;
    // The file's time by the game's clock, which the system's may not be.
    std::optional<DateTime> modified;
};

// Writes a temporary file and renames it over the old one, so a kill at any moment leaves one or the other whole.
// Missing folders are made. On failure it logs an error, keeps the old file and answers false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, Flush flush = Flush::ToDisk,
                         const FileKeeping& keeping = {});
// When the file was last written; none when there is no such file.
std::optional<DateTime> ModifiedTime(const std::filesystem::path& path);
// How many writes of that file have been flushed to the disk so far in this process.
int FlushedWrites(const std::filesystem::path& path);

// A name is a path below the engine's asset folder, such as "Data/TD_Stage".
std::filesystem::path AssetPath(std::string_view name);
std::optional<std::string> ReadAsset(std::string_view name);

// "assets" beside the running program.
std::filesystem::path PackagedAssetDir();

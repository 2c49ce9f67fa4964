// Files of the data folder, the text cipher and two text formatters.
//
// A `name` is a bare file name: one that could lead out of its folder throws std::invalid_argument. Every save
// replaces its file whole or not at all, and logs an error and answers false when it could not.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Files.h"
#include "engine/data/Fields.h"

namespace AppUtil {

std::string Encrypt(std::string_view textOrBytes, std::string_view keyText);
// Throws std::runtime_error when the text does not decrypt; cipher::Decrypt answers none instead.
std::string Decrypt(std::string_view base64, std::string_view keyText);

// "<name>.dat": a text, or a record's JSON, encrypted with the save key. It takes the game's clock as its time.
bool ExistEncryptFile(std::string_view name);
// With a `flushedCopy` name, that file is the last write that was flushed to the disk.
bool SaveEncryptFile(std::string_view text, std::string_view name, Flush flush = Flush::ToDisk,
                     std::string_view flushedCopy = {});
template <fields::Record T>
bool SaveEncryptFile(const T& data, std::string_view name) {
    return SaveEncryptFile(fields::ToJson(data), name);
}
// "" when there is no such file. Throws std::runtime_error when there is one that cannot be read or decrypted.
std::string LoadEncryptFile(std::string_view name);
void DeleteEncryptFile(std::string_view name);
// None when there is no such file.
std::optional<DateTime> EncryptFileTime(std::string_view name);
// Renames the file to "<name>.<why>-<number>.dat", a name that nothing else has, and answers where it now is; none
// when it could not be moved.
std::optional<std::filesystem::path> SetAsideEncryptFile(std::string_view name, std::string_view why);
// Writes the text, encrypted, to such a name, and answers it; none when it could not be written.
std::optional<std::filesystem::path> KeepAsideEncryptFile(std::string_view text, std::string_view name,
                                                          std::string_view why);

// "<name>.bytes": a record, behind a digest of its type's layout.
bool ExistBinaryFile(std::string_view name);
void DeleteBinaryFile(std::string_view name);
bool SaveBinaryPayload(std::string_view layout, std::string_view payload, std::string_view name);
// "" when the file is missing or was written with another layout.
std::string LoadBinaryPayload(std::string_view layout, std::string_view name);
template <fields::Record T>
bool SaveBinaryFile(const T& data, std::string_view name) {
    return SaveBinaryPayload(T::kFieldList, fields::ToJson(data), name);
}
// The caller, never the file, chooses the type that is built. None when the file is missing or holds another.
template <fields::Record T>
std::optional<T> LoadBinaryData(std::string_view name) {
    return fields::FromJson<T>(LoadBinaryPayload(T::kFieldList, name));
}

// Raw bytes; the name carries its own extension.
bool SaveFilePersistentDataPath(std::string_view bytes, std::string_view name);
void DeletePersistentDataPathFile(std::string_view name);

bool ExistFile(const std::filesystem::path& path);
void DeleteFile_Path(const std::filesystem::path& path);
// The text and a line end, in UTF-16 little-endian behind a byte-order mark.
bool SaveTextFile_Path(std::string_view text, const std::filesystem::path& path);
// The first line, as UTF-8 whatever the byte-order mark says; "" when there is no such file.
std::string LoadTextFile_Path(const std::filesystem::path& path);

// The same three in the folder of packaged assets.
bool SaveTextFile_StreamingAssetPath(std::string_view text, std::string_view name);
std::string LoadTextFile_StreamingAssetPath(std::string_view name);
void DeleteTextFile_StreamingAssetPath(std::string_view name);

// "260105090000", with the separator between the day and the time.
std::string TimeStamp(DateTime time, std::string_view separator = "");
// 1234 reads "1K", or "1.23K" with decimals.
std::string GetDisplayGold(int64_t value, bool showDecimals);
// Cuts a text of `max` characters or more to that length, ending it in "..".
std::string GetEllipsisText(std::string_view text, int max);

}  // namespace AppUtil

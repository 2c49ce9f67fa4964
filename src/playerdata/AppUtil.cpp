/*
 * Stores the game's files by bare name and shapes times, amounts and long texts for display. Each
 * name becomes a path through one check, with the folder taken from the engine and an extension
 * telling encrypted files from binary ones. Saved text is encrypted with the build's save key and
 * then written atomically; loading runs the same steps backwards. Failures are reported in
 * different ways: writes return false or nothing, an encrypted file that exists but cannot be read
 * throws, and binary and text loads fall back to an empty string. Nothing is remembered between
 * calls.
 */
#include "playerdata/AppUtil.h"

#include <fmt/format.h>

#include <codecvt>
#include <locale>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/data/Cipher.h"
#include "tables/BuildSettings.h"

namespace AppUtil {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

using Utf16Converter = std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>;

// The one gate between a name and the disk. A name that is empty, a dot entry or holds a separator
// throws, so even the existence checks throw for it instead of returning false.
fs::path FileIn(const fs::path& folder, std::string_view name, std::string_view extension = {}) {
    // The sv suffix keeps the NUL in the searched set; as a plain C string the set would end
    // before it.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\\0"sv) != name.npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a bare file name", name));
    }
    return folder / fmt::format("{}{}", name, extension);
}

// Without an extension the name is used as given, so "x.dat" here is the same file as the
// encrypted "x".
fs::path DataFile(std::string_view name, std::string_view extension = {}) {
    return FileIn(Engine::Current().DataDir(), name, extension);
}

fs::path EncryptedFile(std::string_view name) {
    return DataFile(name, ".dat");
}

fs::path BinaryFile(std::string_view name) {
    return DataFile(name, ".bytes");
}

// Counts up from 1 to the first unused name: for "save" and "bad", with the first taken, that is
// save.bad-2.dat. The name is only looked up, not reserved, so it should be used at once.
fs::path FreeAsideName(std::string_view name, std::string_view why) {
    fs::path aside;
    for (int number = 1; aside.empty() || ExistFile(aside); ++number) {
        aside = EncryptedFile(fmt::format("{}.{}-{}", name, why, number));
    }
    return aside;
}

fs::path PackagedFile(std::string_view name) {
    return FileIn(Engine::Current().AssetDir(), name);
}

// The byte order mark decides the encoding. Bytes without one are returned unchanged, taken to be
// UTF-8 already.
std::string ToUtf8(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if (!littleEndian && !bytes.starts_with("\xFE\xFF")) return std::string(bytes);

    std::u16string units;
    // Starts behind the two-byte mark, and a single byte left over at the end is dropped.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        // Without the unsigned cast, a byte above 0x7F could turn negative and spoil the other
        // half of the unit. Little-endian 00 AC must become 0xAC00.
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(littleEndian ? second << 8 | first : first << 8 | second);
    }
    return Utf16Converter().to_bytes(units);
}

}  // namespace

std::string Encrypt(std::string_view textOrBytes, std::string_view keyText) {
    return cipher::Encrypt(textOrBytes, keyText);
}

// Throws where the cipher returns nothing, so an empty result can only mean an empty text.
std::string Decrypt(std::string_view base64, std::string_view keyText) {
    auto text = cipher::Decrypt(base64, keyText);
    if (!text) throw std::runtime_error("The text does not decrypt");
    return std::move(*text);
}

bool ExistEncryptFile(std::string_view name) {
    return ExistFile(EncryptedFile(name));
}

bool SaveEncryptFile(std::string_view text, std::string_view name, Flush flush, std::string_view flushedCopy) {
    // An empty flushedCopy means that no second name is wanted. It must not reach EncryptedFile,
    // which throws on an empty name.
    const FileKeeping keeping{flushedCopy.empty() ? fs::path() : EncryptedFile(flushedCopy), UtcNow()};
    return WriteFileAtomically(EncryptedFile(name), Encrypt(text, BuildSettings::Get().save_key), flush, keeping);
}

std::optional<DateTime> EncryptFileTime(std::string_view name) {
    return ModifiedTime(EncryptedFile(name));
}

// A missing file gives an empty string, but one that cannot be read or decrypted throws, so a
// damaged save is not mistaken for a new player. ExistEncryptFile tells a missing file from a
// stored empty text.
std::string LoadEncryptFile(std::string_view name) {
    if (!ExistEncryptFile(name)) return {};
    const auto contents = ReadFile(EncryptedFile(name));
    if (!contents) throw std::runtime_error(fmt::format("Cannot read {}", EncryptedFile(name).string()));
    return Decrypt(*contents, BuildSettings::Get().save_key);
}

void DeleteEncryptFile(std::string_view name) {
    DeleteFile_Path(EncryptedFile(name));
}

// Moves the file without decrypting it, so this also works on one that cannot be read. On success
// the original name is free; on failure the error is logged and nothing is returned.
std::optional<fs::path> SetAsideEncryptFile(std::string_view name, std::string_view why) {
    const fs::path aside = FreeAsideName(name, why);
    std::error_code error;
    fs::rename(EncryptedFile(name), aside, error);
    if (!error) return aside;
    LogError("Cannot move {} aside: {}", EncryptedFile(name).string(), error.message());
    return std::nullopt;
}

// Writes the given text to a new encrypted file. The name only forms the new file's name, and the
// file stored under it stays as it is.
std::optional<fs::path> KeepAsideEncryptFile(std::string_view text, std::string_view name, std::string_view why) {
    const fs::path aside = FreeAsideName(name, why);
    if (!WriteFileAtomically(aside, Encrypt(text, BuildSettings::Get().save_key))) return std::nullopt;
    return aside;
}

bool ExistBinaryFile(std::string_view name) {
    return ExistFile(BinaryFile(name));
}

void DeleteBinaryFile(std::string_view name) {
    DeleteFile_Path(BinaryFile(name));
}

// The layout's digest goes in front of the payload, so LoadBinaryPayload can refuse data written
// under another layout. Any change to the layout text makes existing files unreadable to it.
bool SaveBinaryPayload(std::string_view layout, std::string_view payload, std::string_view name) {
    return WriteFileAtomically(BinaryFile(name), cipher::Sha256(layout).append(payload));
}

// A missing file, a short one and one of another layout all give an empty string, the same as an
// empty payload.
std::string LoadBinaryPayload(std::string_view layout, std::string_view name) {
    const std::string digest = cipher::Sha256(layout);
    const std::string contents = ReadFile(BinaryFile(name)).value_or("");
    return contents.starts_with(digest) ? contents.substr(digest.size()) : "";
}

bool SaveFilePersistentDataPath(std::string_view bytes, std::string_view name) {
    return WriteFileAtomically(DataFile(name), bytes);
}

void DeletePersistentDataPathFile(std::string_view name) {
    DeleteFile_Path(DataFile(name));
}

// False for folders too, and a failed lookup goes into the error code instead of throwing.
bool ExistFile(const fs::path& path) {
    std::error_code missing;
    return fs::is_regular_file(path, missing);
}

void DeleteFile_Path(const fs::path& path) {
    std::error_code error;
    if (ExistFile(path) && !fs::remove(path, error)) LogError("Cannot delete {}: {}", path.string(), error.message());
}

bool SaveTextFile_Path(std::string_view text, const fs::path& path) {
    std::string bytes;
    // Writes UTF-16 with the low byte first, so the leading mark becomes FF FE, by which ToUtf8
    // recognises the order. The letter A becomes 41 00.
    for (const char16_t unit : u'\uFEFF' + Utf16Converter().from_bytes(std::string(text)) + u'\n') {
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    }
    return WriteFileAtomically(path, bytes);
}

// Returns the first line only, which also drops the line break that SaveTextFile_Path adds. Of a
// text with several lines the rest is lost here.
std::string LoadTextFile_Path(const fs::path& path) {
    const std::string text = ToUtf8(ReadFile(path).value_or(""));
    return text.substr(0, text.find_first_of("\r\n"));
}

bool SaveTextFile_StreamingAssetPath(std::string_view text, std::string_view name) {
    return SaveTextFile_Path(text, PackagedFile(name));
}

std::string LoadTextFile_StreamingAssetPath(std::string_view name) {
    return LoadTextFile_Path(PackagedFile(name));
}

void DeleteTextFile_StreamingAssetPath(std::string_view name) {
    DeleteFile_Path(PackagedFile(name));
}

// Each part has two digits, so stamps with the same separator sort by time as plain text within
// one century.
std::string TimeStamp(DateTime time, std::string_view separator) {
    const DateTime::Civil at = time.ToCivil();
    return fmt::format("{:02}{:02}{:02}{}{:02}{:02}{:02}", at.year % 100, at.month, at.day, separator, at.hour,
                       at.minute, at.second);
}

// Shows at most three digits before the suffix, cut and not rounded: 1234567 is 1.23M, 12345 is
// 12.3K, 1999 is 1.99K. Working on the text of the number avoids negating the lowest int64_t,
// which would overflow.
std::string GetDisplayGold(int64_t value, bool showDecimals) {
    const std::string plain = std::to_string(value);
    const std::string digits = plain.substr(value < 0 ? 1 : 0);
    if (digits.size() <= 3) return plain;

    constexpr std::string_view kSuffixes = "KMBT";
    const size_t laterGroups = (digits.size() - 1) / 3;
    const size_t leadLength = digits.size() - 3 * laterGroups;
    std::string decimals = showDecimals ? digits.substr(leadLength, 3 - leadLength) : "";
    // Drops trailing zeros. If only zeros are left, the search returns npos, adding 1 wraps to 0
    // and the whole string goes, so 1000 becomes 1K.
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return fmt::format("{}{}{}{}{}", value < 0 ? "-" : "", digits.substr(0, leadLength), decimals.empty() ? "" : ".",
                       decimals, laterGroups <= kSuffixes.size() ? kSuffixes[laterGroups - 1] : 'K');
}

// Counts code points, not bytes, so a Korean syllable is not split. Only texts shorter than max
// stay whole: with max 5, "abcd" is kept and "abcde" becomes "abc..".
std::string GetEllipsisText(std::string_view text, int max) {
    std::wstring_convert<std::codecvt_utf8<char32_t>, char32_t> converter;
    const std::u32string letters = converter.from_bytes(std::string(text));
    if (std::ssize(letters) < max) return std::string(text);
    // With max at 2 or less there is no room for letters and dots, so the text is just cut; a
    // negative max counts as 0.
    return converter.to_bytes(max <= 2 ? letters.substr(0, std::max(max, 0)) : letters.substr(0, max - 2) + U"..");
}

}  // namespace AppUtil

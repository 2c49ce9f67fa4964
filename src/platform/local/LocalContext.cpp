/*
 * Keeps small JSON records and journals in one folder under dataDir, with a file per name: records
 * are replaced whole, journals grow by a line per entry.
 */
#include "platform/local/LocalContext.h"

#include <fstream>

#include "engine/core/Files.h"
#include "engine/data/Cipher.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* Folder = "services";
constexpr std::uintmax_t FullJournalBytes = 256 * 1024;

fs::path RecordPath(const fs::path& dataDir, std::string_view name) {
    return dataDir / Folder / (std::string(name) + ".json");
}
}  // namespace

Json LocalContext::ReadRecord(std::string_view name) const {
    // An unreadable file and unparsable text both end as a null Json.
    return Json::Parse(ReadFile(RecordPath(dataDir, name)).value_or("")).value_or(Json());
}

bool LocalContext::WriteRecord(std::string_view name, const Json& record) const {
    // Records hold the sign-in and receipts, which are no business of the computer's other users.
    std::error_code ignored;
    fs::create_directories(dataDir / Folder, ignored);
    fs::permissions(dataDir / Folder, fs::perms::owner_all, ignored);
    return WriteFileAtomically(RecordPath(dataDir, name), record.Dump());
}

fs::path LocalContext::JournalPath(std::string_view name) const {
    return dataDir / Folder / (std::string(name) + ".jsonl");
}

void LocalContext::Journal(std::string_view name, Json entry) const {
    const fs::path path = JournalPath(name);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // A missing file sets the error and yields the largest size, so the error test is what stops a
    // rename. Otherwise a journal of 262144 bytes or more, such as ads.jsonl, becomes
    // ads.jsonl.old, replacing the last one.
    if (fs::file_size(path, error) >= FullJournalBytes && !error) fs::rename(path, fs::path(path) += ".old", error);
    entry.Set("at", UtcNow().Text());
    std::ofstream(path, std::ios::app) << entry.Dump() << '\n';
}

std::string NewToken() {
    return cipher::Hex(cipher::RandomBytes(16));
}

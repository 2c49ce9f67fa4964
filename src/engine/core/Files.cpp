#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

int OpenForWriting(const std::filesystem::path& path) {
    const auto open = [&path] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); };
    const int file = open();
    if (file >= 0 || errno != ENOENT) return file;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return open();
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// By path. The packer writes from several threads.
std::mutex flushesMutex;
std::map<std::filesystem::path, int> flushes;

void CountFlush(const std::filesystem::path& path) {
    const std::scoped_lock lock(flushesMutex);
    ++flushes[path];
}

bool Stamp(int file, const std::optional<DateTime>& modified) {
    if (!modified) return true;
    const int64_t millis = modified->UnixMillis();
    const int64_t seconds = millis / 1000 - (millis % 1000 < 0 ? 1 : 0);
    const timespec times[2] = {{0, UTIME_OMIT}, {seconds, (millis - seconds * 1000) * 1'000'000}};
    return futimens(file, times) == 0;
}

// Flushed, the bytes are on the disk before the call returns, so that a rename after it never names an empty file.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, Flush flush,
                    const std::optional<DateTime>& modified) {
    const int file = OpenForWriting(path);
    if (file < 0) return false;
    const bool written =
        WriteAll(file, bytes) && Stamp(file, modified) && (flush == Flush::Later || fdatasync(file) == 0);
    return close(file) == 0 && written;
}

// A second name costs no writing; a file system without hard links gets a flushed copy instead. Each call costs a few
// microseconds even in memory, so the temporary name that a power cut may have left is cleared only when the link
// meets it.
bool KeepSecondName(const std::filesystem::path& path, std::string_view bytes, const FileKeeping& keeping) {
    const std::filesystem::path temporary = keeping.flushedCopy.native() + ".tmp";
    const auto linked = [&] { return link(path.c_str(), temporary.c_str()) == 0; };
    const bool kept = linked() || (errno == EEXIST && unlink(temporary.c_str()) == 0 && linked()) ||
                      WriteWholeFile(temporary, bytes, Flush::ToDisk, keeping.modified);
    if (kept && rename(temporary.c_str(), keeping.flushedCopy.c_str()) == 0) return true;
    LogWarning("Cannot keep {}: {}", keeping.flushedCopy.native(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

// Makes a rename inside the folder last through a power cut.
bool FlushFolder(const std::filesystem::path& folder) {
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return false;
    const bool flushed = fsync(file) == 0;
    close(file);
    return flushed;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string bytes;
    char chunk[65536];
    ssize_t count;
    while ((count = read(file, chunk, sizeof chunk)) > 0) bytes.append(chunk, count);
    close(file);
    if (count < 0) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, Flush flush,
                         const FileKeeping& keeping) {
    const std::filesystem::path temporary = path.native() + ".tmp";
    if (WriteWholeFile(temporary, bytes, flush, keeping.modified) && rename(temporary.c_str(), path.c_str()) == 0) {
        if (flush == Flush::Later) return true;
        // The folder's flush below makes the second name last as well.
        if (!keeping.flushedCopy.empty()) KeepSecondName(path, bytes, keeping);
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
        if (!FlushFolder(folder)) LogWarning("Cannot flush {}: {}", folder.native(), std::strerror(errno));
        CountFlush(path);
        return true;
    }
    LogError("Cannot write {}: {}", path.native(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
}

std::optional<DateTime> ModifiedTime(const std::filesystem::path& path) {
    struct stat facts {};
    if (stat(path.c_str(), &facts) != 0) return std::nullopt;
    return DateTime::FromUnixMillis(int64_t{facts.st_mtim.tv_sec} * 1000 + facts.st_mtim.tv_nsec / 1'000'000);
}

int FlushedWrites(const std::filesystem::path& path) {
    const std::scoped_lock lock(flushesMutex);
    const auto found = flushes.find(path);
    return found == flushes.end() ? 0 : found->second;
}

std::filesystem::path AssetPath(std::string_view name) {
    return Engine::Current().AssetDir() / name;
}

std::optional<std::string> ReadAsset(std::string_view name) {
    return ReadFile(AssetPath(name));
}

std::filesystem::path PackagedAssetDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

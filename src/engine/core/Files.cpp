#include "engine/core/Files.h"

#include <fcntl.h>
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

// Flushed, the bytes are on the disk before the call returns, so that a rename after it never names an empty file.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes, Flush flush) {
    const int file = OpenForWriting(path);
    if (file < 0) return false;
    const bool written = WriteAll(file, bytes) && (flush == Flush::Later || fdatasync(file) == 0);
    return close(file) == 0 && written;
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

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, Flush flush) {
    const std::filesystem::path temporary = path.native() + ".tmp";
    if (WriteWholeFile(temporary, bytes, flush) && rename(temporary.c_str(), path.c_str()) == 0) {
        if (flush == Flush::Later) return true;
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
        if (!FlushFolder(folder)) LogWarning("Cannot flush {}: {}", folder.native(), std::strerror(errno));
        CountFlush(path);
        return true;
    }
    LogError("Cannot write {}: {}", path.native(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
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

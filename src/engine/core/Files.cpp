#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    const int file = OpenForWriting(path);
    if (file < 0) return false;
    const bool written = WriteAll(file, bytes);
    return close(file) == 0 && written;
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

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.native() + ".tmp";
    if (WriteWholeFile(temporary, bytes) && rename(temporary.c_str(), path.c_str()) == 0) return true;
    LogError("Cannot write {}: {}", path.native(), std::strerror(errno));
    unlink(temporary.c_str());
    return false;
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

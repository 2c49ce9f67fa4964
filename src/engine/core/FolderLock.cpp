/*
 * Turns a folder into a lock by taking an exclusive flock on a file inside it, held for as long as
 * the descriptor stays open.
 */
#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "running.lock";
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0)
        throw std::runtime_error("the data folder " + folder.string() + " can't be written: " + std::strerror(errno));
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(descriptor_);
        throw std::runtime_error("another copy of the game is already running on " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

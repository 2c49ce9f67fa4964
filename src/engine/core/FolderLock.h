// Keeps one running copy of the game on a data folder: two copies writing one save would lose progress. The lock is
// the operating system's, so it goes with the process however that ends.
#pragma once

#include <filesystem>

class FolderLock {
public:
    // Throws when another process holds the folder, or when the folder can't be written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

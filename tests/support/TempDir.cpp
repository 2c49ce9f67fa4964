/*
 * mkdtemp fills in the X's of `pattern` in place, so the path is kept only afterwards; a failed
 * removal is ignored.
 */
#include "support/TempDir.h"

#include <cstdlib>

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "tovrin-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder like " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

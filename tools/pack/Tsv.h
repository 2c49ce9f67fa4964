// Tab-separated source files. Blank lines and lines that begin with # are skipped, and \n in a cell is a line break.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TsvLine {
    std::string place;  // "file:line", for messages
    std::vector<std::string> cells;
};

// Throws when the file cannot be read.
std::vector<TsvLine> ReadTsv(const std::filesystem::path& file);

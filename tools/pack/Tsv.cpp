/*
 * Reads a file whole, cuts it into lines and the lines into cells, and labels each kept line with
 * its place for later messages.
 */
#include "pack/Tsv.h"

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "tables/TableReader.h"

namespace {
// A cell writes a line break as the two characters \ and n.
std::string UnescapeNewlines(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        // A backslash before anything but n, or at the very end, stays as it is.
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += line[i];
        }
    }
    return out;
}
}  // namespace

std::vector<TsvLine> ReadTsv(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw TableError(file.string() + ": cannot be read");

    std::vector<TsvLine> lines;
    int number = 0;
    for (std::string& line : SplitText(*text, '\n')) {
        // Counted before lines are skipped, so the place matches the line an editor shows.
        ++number;
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        lines.push_back({fmt::format("{}:{}", file.string(), number), SplitText(UnescapeNewlines(line), '\t')});
    }
    return lines;
}

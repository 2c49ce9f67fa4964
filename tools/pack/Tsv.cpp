#include "pack/Tsv.h"

#include <fmt/format.h>

#include "engine/core/Files.h"
#include "tables/TableReader.h"

std::vector<TsvLine> ReadTsv(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw TableError(file.string() + ": cannot be read");

    std::vector<TsvLine> lines;
    int number = 0;
    for (std::string& line : SplitText(*text, '\n')) {
        ++number;
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        for (size_t at; (at = line.find("\\n")) != std::string::npos;) line.replace(at, 2, "\n");
        lines.push_back({fmt::format("{}:{}", file.string(), number), SplitText(line, '\t')});
    }
    return lines;
}

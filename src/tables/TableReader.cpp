/*
 * Converts cell texts to typed fields and JSON to table rows, throwing TableError on whatever does
 * not fit. CellText first brings a JSON value to text, so numbers written either way pass through
 * the same ParseCell overloads.
 */
#include "tables/TableReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

template <class Number>
void ParseNumber(std::string_view text, Number& field, std::string_view kind) {
    // from_chars does not skip blanks itself. A blank text leaves no digits and fails below.
    const std::string_view digits = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, field);
    // Requiring the end rejects "12x", "12 " and "1.5" for an integer; the finite test rejects
    // "inf" and "nan", which from_chars accepts for floats.
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(field))) {
        throw TableError(fmt::format("\"{}\" is not {}", text, kind));
    }
}

}  // namespace

void ParseCell(std::string_view text, int& field) {
    ParseNumber(text, field, "a 32-bit integer");
}

void ParseCell(std::string_view text, int64_t& field) {
    ParseNumber(text, field, "a 64-bit integer");
}

void ParseCell(std::string_view text, float& field) {
    ParseNumber(text, field, "a number");
}

void ParseCell(std::string_view text, bool& field) {
    std::string word(text);
    // Lowering the case accepts TRUE as well as the True that CellText writes.
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false") throw TableError(fmt::format("\"{}\" is not True or False", text));
    field = word == "true";
}

void ParseCell(std::string_view text, std::string& field) {
    field = text;
}

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // Start may equal the size, so "1,2," yields a last empty piece, which then fails in a number
    // list.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string CellText(const Json& value) {
    if (value.IsString()) return value.String();
    // Tested before the general number case so that large integers keep all their digits instead
    // of passing through a double.
    if (value.IsInteger()) return std::to_string(value.Long());
    if (value.IsNumber()) return fmt::to_string(value.Double());
    if (value.IsBool()) return value.Bool() ? "True" : "False";
    throw TableError("not a text, number or boolean");
}

Json ParseTableJson(std::string_view json) {
    std::string error;
    std::optional<Json> table = Json::Parse(json, &error);
    if (!table) throw TableError(error);
    if (!table->IsArray()) throw TableError("not an array of rows");
    return std::move(*table);
}

// Reads the JSON of a table into typed rows. Unlike a save, a table is read strictly: a value that does not convert is
// a fault of the build, and the error says where it is. A number may be written as a JSON number or as a text.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs `read`, and puts `place` in front of the message of a TableError from it.
template <class Read>
auto ReadAt(std::string_view place, Read&& read) {
    try {
        return read();
    } catch (const TableError& error) {
        throw TableError(std::string(place) + ": " + error.what());
    }
}

// Each throws a TableError unless the whole text is a value of the field's type.
void ParseCell(std::string_view text, int& field);
void ParseCell(std::string_view text, int64_t& field);
void ParseCell(std::string_view text, float& field);
void ParseCell(std::string_view text, bool& field);
void ParseCell(std::string_view text, std::string& field);

// Keeps every piece as it stands, empty ones too. An empty text has no pieces.
std::vector<std::string> SplitText(std::string_view text, char separator);

template <class T>
std::vector<T> ParseCommaList(std::string_view text) {
    std::vector<T> values;
    for (const std::string& piece : SplitText(text, ',')) ParseCell(piece, values.emplace_back());
    return values;
}

// The text form of a string, number or boolean.
std::string CellText(const Json& value);
Json ParseTableJson(std::string_view json);

// Fields without a member keep their defaults, and members without a field are ignored.
template <class Row>
Row ReadRow(const Json& members) {
    if (!members.IsObject()) throw TableError("not an object");
    Row row;
    row.VisitFields([&members](std::string_view name, auto& field) {
        if (members.Has(name)) ReadAt(name, [&] { ParseCell(CellText(members[name]), field); });
    });
    return row;
}

// `finish` fills a row's list fields. Errors count rows from 0.
template <class Row>
std::vector<Row> GetTableData(std::string_view json, void (Row::*finish)() = nullptr) {
    const Json table = ParseTableJson(json);
    std::vector<Row> rows;
    rows.reserve(table.Items().size());
    for (const Json& members : table.Items()) {
        ReadAt("row " + std::to_string(rows.size()), [&] {
            rows.push_back(ReadRow<Row>(members));
            if (finish) (rows.back().*finish)();
        });
    }
    return rows;
}

// Typed rows that remember where each came from, so that a failed check can name the file and the row.
#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "pack/Tsv.h"
#include "tables/TableReader.h"

// Rows and their places lie in two vectors matched by index, so both must grow together through
// Add. Reordering or erasing in `rows` alone would make faults name the wrong line.
template <class Row>
class Table {
public:
    Table() = default;
    explicit Table(std::string name) : name_(std::move(name)) {}

    // The first line names the columns. An empty cell leaves its field at the default.
    static Table Read(const std::filesystem::path& file, void (Row::*finish)() = nullptr) {
        Table table(file.string());
        const std::vector<TsvLine> lines = ReadTsv(file);
        // A file with only its header line fails here too. The check also keeps lines[0] below
        // within bounds.
        table.Require(lines.size() > 1, "has no rows");
        ReadAt(lines[0].place, [&] { CheckColumns(lines[0].cells); });
        for (size_t i = 1; i < lines.size(); ++i) {
            ReadAt(lines[i].place, [&] {
                Row row = ReadRow<Row>(Members(lines[0].cells, lines[i].cells));
                // The hook runs on the filled row before it is stored, and still inside ReadAt
                // with this line's place.
                if (finish) (row.*finish)();
                table.Add(std::move(row), lines[i].place);
            });
        }
        return table;
    }

    void Add(Row row, std::string place) {
        rows.push_back(std::move(row));
        places_.push_back(std::move(place));
    }

    // `row` is one of `rows`.
    const std::string& PlaceOf(const Row& row) const { return places_.at(&row - rows.data()); }
    // The place is found from the row's address, so a copy of a row won't do: pass a reference to
    // the element inside `rows`.
    void Require(const Row& row, bool holds, std::string_view fault) const {
        if (!holds) throw TableError(fmt::format("{}: {}", PlaceOf(row), fault));
    }
    void Require(bool holds, std::string_view fault) const {
        if (!holds) throw TableError(fmt::format("{}: {}", name_, fault));
    }

    // Searches from the front, so of several equal keys the first row wins, and null means none.
    // The pointer leads into `rows` and holds only until a row is added.
    template <class Key, class Value>
    const Row* Find(Key Row::*key, const Value& value) const {
        const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row.*key == value; });
        return found == rows.end() ? nullptr : &*found;
    }

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    int Count() const { return static_cast<int>(rows.size()); }

    std::vector<Row> rows;

private:
    static void CheckColumns(const std::vector<std::string>& columns) {
        for (const std::string& column : columns) {
            bool known = false;
            // A default row is visited just for its field names, so a Row must be default
            // constructible.
            Row().VisitFields([&](std::string_view name, const auto&) { known |= name == column; });
            if (!known) throw TableError("no such column: " + column);
        }
    }

    static Json Members(const std::vector<std::string>& columns, const std::vector<std::string>& cells) {
        // Fewer cells are fine: with three columns and two cells, the third field keeps its
        // default. More would index past the columns below.
        if (cells.size() > columns.size()) throw TableError("more cells than columns");
        Json members = Json::EmptyObject();
        for (size_t i = 0; i < cells.size(); ++i) {
            // Leaving the member out, rather than setting it to an empty text, is what lets the
            // field keep its default.
            if (!cells[i].empty()) members.Set(columns[i], cells[i]);
        }
        return members;
    }

    std::string name_;
    std::vector<std::string> places_;
};

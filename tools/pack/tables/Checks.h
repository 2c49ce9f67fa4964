// Checks that several tables share. A `words` argument is a list of names with blanks between them.
#pragma once

#include <set>

#include "pack/tables/Table.h"

// Compares whole words, so "atk" is not found in "boss_atk mp".
inline bool IsOneOf(std::string_view word, std::string_view words) {
    const std::vector<std::string> list = SplitText(words, ' ');
    return std::ranges::find(list, word) != list.end();
}

// Words may be missing from the table or stand in several rows; only a foreign word fails.
template <class Row>
void RequireOnly(const Table<Row>& table, std::string Row::*field, std::string_view words) {
    for (const Row& row : table) {
        table.Require(row, IsOneOf(row.*field, words), fmt::format("\"{}\" is none of: {}", row.*field, words));
    }
}

// Further rows with other words are allowed, and so are repeats.
template <class Row>
void RequireAll(const Table<Row>& table, std::string Row::*field, std::string_view words) {
    for (const std::string& word : SplitText(words, ' ')) table.Require(table.Find(field, word), "no row has " + word);
}

// The table and the list hold the same set of words, in any order. A word in two rows still
// passes, so pair this with RequireUnique where that matters.
template <class Row>
void RequireExactly(const Table<Row>& table, std::string Row::*field, std::string_view words) {
    RequireOnly(table, field, words);
    RequireAll(table, field, words);
}

// The first rows hold the words, one each.
template <class Row>
void RequireFirst(const Table<Row>& table, std::string Row::*field, std::string_view words) {
    const std::vector<std::string> list = SplitText(words, ' ');
    // Must come before the loop, which indexes the rows by the position of the word. Rows beyond
    // the list are free.
    table.Require(table.rows.size() >= list.size(), fmt::format("must begin with: {}", words));
    for (size_t i = 0; i < list.size(); ++i)
        table.Require(table.rows[i], table.rows[i].*field == list[i], "must have " + list[i]);
}

template <class Row, class Key>
void RequireUnique(const Table<Row>& table, Key Row::*field) {
    std::set<Key> seen;
    for (const Row& row : table) {
        // insert reports false for a value already in the set, so the later of two equal rows is
        // blamed.
        table.Require(row, seen.insert(row.*field).second, fmt::format("{} is used twice", row.*field));
    }
}

// The rows rise through every grade from `lowest` to `highest`.
template <class Row>
void RequireGrades(const Table<Row>& table, int lowest, int highest) {
    int reached = lowest - 1;
    for (const Row& row : table) {
        // A grade may repeat, but not before the first step: without `reached >= lowest` a first
        // row of grade lowest - 1 would pass. From 1 to 3, the grades 1, 1, 2, 3 pass, while 1, 3
        // fails at its second row.
        const bool follows = row.grade == reached + 1 || (row.grade == reached && reached >= lowest);
        table.Require(row, follows && row.grade <= highest,
                      fmt::format("grades must rise one by one from {} to {}", lowest, highest));
        reached = row.grade;
    }
    // Catches a table that stops early, and an empty one, where reached is still lowest - 1.
    table.Require(reached == highest, fmt::format("has no row of grade {}", highest));
}

// Each row's text has a place for its value.
template <class Row>
void RequireValueText(const Table<Row>& table, std::string Row::*field) {
    for (const Row& row : table)
        table.Require(row, (row.*field).find("{0}") != std::string::npos, "the text lacks {0}");
}

template <class Row>
void RequireRanges(const Table<Row>& table, float Row::*min, float Row::*max) {
    // Both ends must be above 0; equal ends are a valid range of one value.
    for (const Row& row : table) table.Require(row, 0 < row.*min && row.*min <= row.*max, "the range is empty");
}

// The ways in which screens use an object's children: as alternatives, as a pool and as the rows of a list.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "shell/localization/LocalizeUIText.h"

// An index or name that no child has hides them all.
void ShowOnlyChild(Object& parent, int index);
void ShowOnlyChild(Object& parent, std::string_view name);
void HideChildren(Object& parent);

// A pool is a parent whose hidden children are free. Null when none is.
Object* FirstFreeChild(const Object& pool);
// Adds `count` hidden copies.
void FillPool(Object& pool, int count, const Template& make);

// The Row of child `index` of a list's content. Children up to that one are made from the template if missing.
template <class Row>
Row& RowAt(Object& content, int index, const Template& make) {
    while (content.ChildCount() <= index) LocalizeLabelsBelow(content.Instantiate(make));
    return content.Child(index).Get<Row>();
}

// The Row of each child that has one, in order. It is a copy, so the rows may be reordered while walking it.
template <class Row>
std::vector<Row*> RowsOf(const Object& content) {
    std::vector<Row*> rows;
    rows.reserve(content.Children().size());
    for (const Object* child : content.Children()) {
        if (Row* row = child->Find<Row>()) rows.push_back(row);
    }
    return rows;
}

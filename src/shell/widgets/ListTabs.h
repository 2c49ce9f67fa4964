// The tabs of a window whose pages are lists of rows to claim, as the missions and the book have: each tab's button,
// page, list and notice dot, and the lock over a tab that is not open yet.
#pragma once

#include <span>

#include "engine/core/Object.h"

class ScrollView;
class TabButton;

struct ListTab {
    TabButton* button = nullptr;
    Object* panel = nullptr;
    ScrollView* scrollView = nullptr;
    Object* noti = nullptr;
    Object* lock = nullptr;  // none on a tab that is always open
    Template templateScrollItem;
};

// The chosen tab's button and page are on, every other's off.
void ShowListTab(std::span<ListTab> tabs, int chosen);

// Shows the list from its top, then glides to a row: to the end when the row is among the last four, or down to the
// row when it lies at `glideFrom` or lower.
void GlideToRow(ScrollView& list, int row, int glideFrom);

// What the tabbed windows of claimable rows (the missions, the book) share: bringing the first row to claim into view.
#pragma once

class ScrollView;

// Shows the list from its top, then glides to a row: to the end when the row is among the last four, or down to the
// row when it lies at `glideFrom` or lower.
void GlideToRow(ScrollView& list, int row, int glideFrom);

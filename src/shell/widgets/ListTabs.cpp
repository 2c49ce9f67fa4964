/*
 * Switches a window between its tabs and scrolls a tab's list to a given row.
 */
#include "shell/widgets/ListTabs.h"

#include "engine/ui/ScrollView.h"
#include "shell/widgets/TabButton.h"

namespace {

constexpr float GlideSeconds = 0.2f;

}  // namespace

void ShowListTab(std::span<ListTab> tabs, int chosen) {
    for (int index = 0; index < std::ssize(tabs); ++index) tabs[index].button->SetOn(index == chosen);
    // The buttons are already set by now, so only the pages are left alone when the chosen one is
    // open. The index must be that of a tab.
    if (tabs[chosen].panel->IsActive()) return;
    for (int index = 0; index < std::ssize(tabs); ++index) tabs[index].panel->SetActive(index == chosen);
}

void GlideToRow(ScrollView& list, int row, int glideFrom) {
    const int rows = list.content->ChildCount();
    list.ScrollToTop();
    if (row > rows - 4) {
        list.GlideTo(0, GlideSeconds);
    } else if (row >= glideFrom) {
        // Rows count from the top but the position from the end: row 6 of 24 glides to 0.75.
        list.GlideTo(1 - static_cast<float>(row) / static_cast<float>(rows), GlideSeconds);
    }
}

/*
 * Puts a list back to its top and then starts at most one glide.
 */
#include "shell/widgets/ClaimGlide.h"

#include "engine/ui/ScrollView.h"

namespace {

constexpr float GlideSeconds = 0.2f;

}  // namespace

void GlideToRow(ScrollView& list, int row, int glideFrom) {
    const int rows = list.content->ChildCount();
    list.ScrollToTop();
    // With fewer than four rows this holds for row 0 too, so an empty list never reaches the
    // division below.
    if (row > rows - 4) {
        list.GlideTo(0, GlideSeconds);
    } else if (row >= glideFrom) {
        // The target runs from 1 at the top to 0 at the end: row 5 of 20 gives 0.75.
        list.GlideTo(1 - static_cast<float>(row) / static_cast<float>(rows), GlideSeconds);
    }
}

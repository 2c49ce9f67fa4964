/*
 * Passes the tutorials to the save data and the tutorial screen as plain numbers; one already
 * complete isn't shown again.
 */
#include "battle/Tutorials.h"

#include "battle/InGameUiMgr.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_Tuto.h"

bool IsComplete(Tutorial tutorial) {
    return AppData().isTutoComplete(static_cast<int>(tutorial));
}

bool OfferTutorial(Tutorial tutorial) {
    if (IsComplete(tutorial)) return false;
    Frame().TutoCtr->SetTuto(static_cast<int>(tutorial));
    return true;
}

/*
 * Compares battle power as displayed text and announces a visible difference.
 */
#include "battle/Ctr_ChangePower.h"

#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "tables/NumberText.h"

void Ctr_ChangePower::InitSet() {
    lastPower = AppData().GetNowBattlePower();
}

void Ctr_ChangePower::CheckShowPowerChange() {
    const int64_t now = AppData().GetNowBattlePower();
    // Returning before lastPower is updated keeps the old base for the next comparison.
    if (AmountText(now) == AmountText(lastPower)) return;
    lbl_lastPower->SetText(AmountText(lastPower));
    lbl_nowPower->SetText(AmountText(now));
    lbl_nowPower->color = now > lastPower ? color_up : color_down;
    lastPower = now;
    SetActive(true);
}

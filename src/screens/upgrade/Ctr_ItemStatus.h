// One row of the status menu's stat list: the level, value and total of a stat of the upgrade table, and the gold
// button that buys levels while it is held, in batches that grow the longer it is held. A row that waits for another
// stat's level lies under its lock cover; a row at its top level shows its maximum marker instead of a price.
#pragma once

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "shell/widgets/IconSet.h"
#include "shell/widgets/Showable.h"
#include "tables/TableRows.h"

class Label;

class Ctr_ItemStatus : public Showable {
public:
    void SetItem(int idx);
    void UpdateItem() { RefreshUi(); }
    void RefreshUi();
    // At the top level, moves the row to the end of its list.
    void CheckSetSibling();

    // The gold price of level `targetlevel`.
    static int64_t UpgradeNeedGold(int goldrate, float startgold, int targetlevel);

    // The press and the release of the upgrade button. The hold calls the release itself when it stops.
    void BtnClick();
    void BtnClickEnd();
    bool isClickOn() const;

    // Null while NowIdx is -1 or past the table.
    const TableData_Upgrade* NowData() const;

    Object* Obj_Locked = nullptr;  // over the row's controls, so that it keeps the button from being pressed
    Object* Obj_NotiUp = nullptr;  // may be absent
    Object* Obj_btnUp = nullptr;
    Object* Obj_btnMax = nullptr;  // shown at the top level
    Object* img_up = nullptr;      // shown while held
    IconSet* img_icon = nullptr;   // the stat's picture, by id
    Label *lbl_lv = nullptr, *lbl_name = nullptr, *lbl_detail = nullptr, *lbl_lock = nullptr, *lbl_price = nullptr;
    Sound snd_up;                    // may be empty
    Color Color_Ori = Color::White;  // of an affordable price
    int NowIdx = -1;

private:
    void OnFirstShown() override;
    void OnShown() override { RefreshUi(); }

    // The level shown for the price and the value: 1 for a row still locked.
    int ShowLockOrUnlock(const TableData_Upgrade& row);
    void ShowValue(const TableData_Upgrade& row, int level);
    void ShowPrice(const TableData_Upgrade& row, int level);
    // One step of the upgrade hold; false when it stops.
    bool OnClickUpgrade();
    void PunchLevel();

    // Levels in one step, and the steps left until it grows; a shortfall fixes it for the rest of the hold.
    int batch_ = 1;
    int countdown_ = 0;
    bool growing_ = true;
};

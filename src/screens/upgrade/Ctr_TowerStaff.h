// The tower's second floor: a fixed set of staffs, each crafted once for gems or AP and then fed magic stones as
// experience up to the top level. Every owned staff gives its owned effect, and the one equipped its equip effect
// too, which the mage shows in the battle. Holding the feed button feeds again and again, in steps sized to the level.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "playerdata/AppDefines.h"
#include "shell/widgets/Showable.h"

class Ctr_TowerStaff;
class IconSet;
class Image;
class Label;
struct TableData_Staff;

// A staff's cell in the list of the floor.
class Ctr_ItemStaff : public Showable {
public:
    // Keeps both; the cell draws itself when it is shown.
    void SetItem(int idx, Ctr_TowerStaff& ctr);
    void RefreshUI();
    void SetActiveSelected(bool view);
    void BtnClick();
    const TableData_Staff* NowData() const;

    Object *Obj_Selected = nullptr, *Obj_Lock = nullptr, *Obj_Equip = nullptr;
    Label* lbl_lv = nullptr;
    IconSet* TR_RootIcon = nullptr;  // shows the staff's id

    int DataIdx = -1;
    Ctr_TowerStaff* TowerStaffCtr = nullptr;

private:
    void OnFirstShown() override {
        if (DataIdx >= 0) RefreshUI();
    }
    void OnShown() override {}
};

class Ctr_TowerStaff : public Showable {
public:
    void RefreshUI();
    // The panel of the staff shown; answers its level, 0 when it is not owned. Null rows stand for those of
    // NowSelectID.
    int RefreshGauge(const TableData_Staff* nowData = nullptr, const UpStatInfo* nowHasInfo = nullptr);
    void SelectStaff(const std::string& staffId);

    void BtnClick_Unlock();
    void BtnClick_Equip();
    // The press and the release of the feed button. The hold calls the release itself when it stops.
    void BtnClick_StaffUp();
    void BtnClickEndUp();
    bool isClickOnBtnUp() const;

    std::vector<Ctr_ItemStaff*> list_staffItem;  // one a staff row, in table order
    Object* TR_RootStaff = nullptr;  // a picture a staff, named as its id; child 0 of each is its top-level glow
    Object* TR_BtnUp = nullptr;
    Object *Obj_btnUp = nullptr, *Obj_btnEquip = nullptr, *Obj_btnUnlock = nullptr;
    Object *Obj_UnlockIconGem = nullptr, *Obj_UnlockIconAP = nullptr;
    Object *Obj_UnlockEff = nullptr, *Obj_lvUpEff = nullptr;
    Label *lbl_nameLv = nullptr, *lbl_staffExp = nullptr, *lbl_upPay = nullptr, *lbl_unlockPay = nullptr;
    Label *lbl_staffEquip = nullptr, *lbl_staffHas = nullptr;
    Image* img_Gauge = nullptr;
    Sound snd_useStone;  // may be empty

    std::string NowSelectID;  // the staff shown, which is not saved

private:
    void OnFirstShown() override;
    void OnShown() override { RefreshUI(); }

    void ShowEffects(const TableData_Staff& row, int level);
    bool Pay(const TableData_Staff& row);
    // One step of the feed hold; false when it stops.
    bool OnClickStaffUp();
    void NoticePower();

    // Kept for the whole of a feed hold.
    std::string feedId_;
    int feedLevel_ = 0;
};

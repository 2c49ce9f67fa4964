// The skill menu and the soul menu are one design: a list of every row of the table with its level and copies, a
// detail popup that levels up, composes and equips, and a popup that chooses a slot when none is free. These bases
// hold all of it; the named classes of each menu add only what sets skills and souls apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screens/upgrade/Copies.h"
#include "shell/widgets/Showable.h"

class Button;
class IconSet;
class Image;
class Label;
class ScrollView;
class Ctr_CopiesMenu;
class Ctr_PopSelectCopies;

// One row of the list: it keeps its table index only, and reads everything else afresh.
class Ctr_ItemCopies : public Showable {
public:
    void SetItem(int idx);
    void RefreshUi();
    void RefreshEquiped();
    bool AbleUpgrade() const;
    // Plays the level-up effect on a row that upgrade-all is about to raise.
    void CheckAbleDoUgrade();
    int GetNowLeftCnt(int accHave, int nowLv) const;
    void BtnClick();
    // Empty for a row without a table index.
    std::string_view NowId() const;

    IconSet *TR_IconRoot = nullptr, *TR_GradeRoot = nullptr;
    Object *Obj_Locked = nullptr, *Obj_LevelUp = nullptr, *Obj_Equiped = nullptr;
    Object* Obj_NotiLvUp = nullptr;  // it can level up or compose
    Label *lbl_lv = nullptr, *lbl_gauge = nullptr;
    Image* img_gauge = nullptr;
    int NowIdx = -1;
    Ctr_PopSelectCopies* PopSelectCtr = nullptr;

protected:
    explicit Ctr_ItemCopies(const CopiesKind& kind) : kind_(kind) {}
    void OnShown() override { RefreshUi(); }
    // A row without a table row looks empty; the soul list covers it too.
    virtual bool LocksWithoutRow() const { return false; }

    const CopiesKind& kind_;
};

// The detail popup of one row. An item not owned shows its level-1 figures.
class Ctr_PopSelectCopies : public Showable {
public:
    // Opens the popup on this table index.
    void SetItem(int idx);
    void RefreshUi();
    // One level per press; at the top level, composes. Does nothing but redraw while the dot is hidden.
    void BtnClick_LvUp();
    void BtnClick_Equip();
    void ClosePopup() { SetActive(false); }
    int GetNowLeftCnt(int accHave, int nowLv) const;

    IconSet* TR_IconRoot = nullptr;
    Object *Obj_Locked = nullptr, *Obj_NotiUp = nullptr, *Obj_LevelUp = nullptr;
    Label *lbl_lv = nullptr, *lbl_lvGradeup = nullptr, *lbl_gauge = nullptr, *lbl_got = nullptr;
    Image* img_gauge = nullptr;
    Button* btn_Equip = nullptr;  // greyed for an item not owned, which no slot takes
    int NowIdx = -1;
    Ctr_CopiesMenu* menu = nullptr;

protected:
    Ctr_PopSelectCopies(const CopiesKind& kind, std::string_view maxFormat) : kind_(kind), maxFormat_(maxFormat) {}
    // Hides the grade's looks.
    virtual void HideGrade() = 0;
    virtual void ShowWithoutRow() {}
    virtual void ShowGrade(int grade) = 0;
    virtual void ShowStats(int idx, int lv) = 0;

    void OnShown() override { RefreshUi(); }
    void OnDisabled() override;

    const CopiesKind& kind_;

private:
    std::string_view maxFormat_;
};

// Chooses the slot for an item when no open slot is empty.
class Ctr_PopEquipCopies : public Showable {
public:
    void SetInfo(std::string_view id);
    void InitView();
    // A locked slot is ignored; the popup closes in every case.
    void SelectSlot(int idx);
    void ClosePopup() { SetActive(false); }

    std::vector<Object*> Obj_Fingers;  // one per slot, over the open ones
    std::string NowId;
    Ctr_CopiesMenu* menu = nullptr;

protected:
    explicit Ctr_PopEquipCopies(const CopiesKind& kind) : kind_(kind) {}
    virtual void ShowSlots() = 0;

    void OnShown() override { InitView(); }
    void OnDisabled() override;

    const CopiesKind& kind_;
};

// The screen: builds its rows at its first showing and redraws them at every later one.
class Ctr_CopiesMenu : public Showable {
public:
    // Nothing before the first showing.
    void RefreshUI();
    // Works from the player data alone, so also before the first showing.
    virtual void CheckNotiShow() = 0;
    void RefreshEquiped();
    void BtnClick_UpgradeAll();
    void BtnClick_GotoShop();
    void UpdateInfoItem(std::string_view id);
    // The upgrade test over the player data, for rows that were never built.
    bool NotiCheckNoneStartObject() const;
    int GetNowLeftCnt(int accHave, int nowLv, int grade) const;
    // Into the first open empty slot, or else through the slot-choice popup.
    void EquipFromPopup(const std::string& id);
    // Puts the item in the slot and out of any other; checks neither the index nor the lock.
    virtual void PlaceInSlot(int idx, const std::string& id) = 0;

    std::vector<Ctr_ItemCopies*> Rows() const;

    ScrollView* scrollView = nullptr;
    Template templateScrollItem;
    Ctr_PopSelectCopies* PopSelectCtr = nullptr;
    Ctr_PopEquipCopies* PopEquipCtr = nullptr;
    Object* Obj_NotiAllUp = nullptr;

protected:
    explicit Ctr_CopiesMenu(const CopiesKind& kind) : kind_(kind) {}
    // What the skill menu's tabs or the soul menu's slots redraw after the rows.
    virtual void RefreshBesideRows() {}
    // The upgrade-all dot, which the menu's own dot follows too.
    bool ShowUpgradeDot();

    void OnFirstShown() override;
    void OnShown() override { RefreshUI(); }

    const CopiesKind& kind_;
};

// The slots of a list, by index, that are open and empty; none when fewer items are owned than slots are open, since
// then the player has nothing to put in them.
std::vector<int> EmptyOpenSlots(const CopiesKind& kind, const std::vector<std::string>& slots);

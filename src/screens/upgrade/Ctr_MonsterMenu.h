// The soul menu, the third tab of the bottom menu: every soul (the monsters up to the top soul grade) with its level
// and copies, upgrade-all, the soul slots whose companions fight beside the mage, and the hint that an owned soul is
// stronger than one equipped. What it shares with the skill menu lives in CopiesScreens.h.
#pragma once

#include "screens/upgrade/CopiesScreens.h"

struct TableData_Mob;

class Ctr_ItemSoul : public Ctr_ItemCopies {
public:
    Ctr_ItemSoul() : Ctr_ItemCopies(SoulCopies()) {}

    void ShowNoti_MorePower(bool show) { Obj_NotiUp->SetActive(show); }

    Object* Obj_NotiUp = nullptr;  // a stronger soul than one equipped

private:
    bool LocksWithoutRow() const override { return true; }
    void OnFirstShown() override {
        ShowNoti_MorePower(false);
        RefreshUi();
    }
};

class Ctr_PopSelectSoul : public Ctr_PopSelectCopies {
public:
    Ctr_PopSelectSoul() : Ctr_PopSelectCopies(SoulCopies(), "MAX +{0}") {}

    Object* TR_GradeTextRoot = nullptr;  // child g - 1 names grade g
    Image* img_soul = nullptr;
    std::vector<Color> colors_grade;  // by the grade number itself
    Label *lbl_type = nullptr, *lbl_atk = nullptr, *lbl_speed = nullptr;

private:
    void HideGrade() override;
    void ShowWithoutRow() override;
    void ShowGrade(int grade) override;
    void ShowStats(int idx, int lv) override;
};

// A soul slot, on the screen and in the slot-choice popup.
class Ctr_SlotSoul : public Showable {
public:
    void SetSlot(int idx);
    void RefreshUI();
    // Takes the lock cover off a slot that has opened since it was drawn.
    void RefreshUnlock();
    void ShowNoti(bool view) { Obj_Noti->SetActive(view); }
    // A locked slot answers both with a toast; an empty open one does nothing.
    void BtnClick_Info();
    void BtnClick_Remove();
    // Null for an empty slot.
    const TableData_Mob* NowMobData() const;

    int NowSlotIdx = -1;
    int NowIdx = -1;  // in the monster table
    Object *Obj_Locked = nullptr, *Obj_PanIconRoot = nullptr, *Obj_Noti = nullptr;
    IconSet* TR_IconRoot = nullptr;
    Image* img_Soul = nullptr;
    std::vector<Color> colors_grade;
    Ctr_PopSelectCopies* PopSelectCtr = nullptr;

private:
    bool IsOpen() const;
    bool IsFilled() const;
    void ShowLockToast() const;
    void OnFirstShown() override {
        ShowNoti(false);
        RefreshUI();
    }
    void OnShown() override { RefreshUI(); }
};

class Ctr_PopEquipSoul : public Ctr_PopEquipCopies {
public:
    Ctr_PopEquipSoul() : Ctr_PopEquipCopies(SoulCopies()) {}

    std::vector<Ctr_SlotSoul*> list_slot;

private:
    void ShowSlots() override;
};

class Ctr_MonsterMenu : public Ctr_CopiesMenu {
public:
    struct checkPowerOder {
        float power = 0;
        std::string id;
    };

    Ctr_MonsterMenu() : Ctr_CopiesMenu(SoulCopies()) {}

    void CheckNotiShow() override;
    void RefreshSlot();
    // The battle's companions follow at once.
    void SetSlotSoul(int idx, const std::string& id);
    void PlaceInSlot(int idx, const std::string& id) override { SetSlotSoul(idx, id); }
    // Whether an owned soul among the strongest is not equipped. Once the screen has been shown, it also marks those
    // rows and lights the dots of slots that hold a weaker soul.
    bool CheckMorePowerSoulEquipAble();

    std::vector<Ctr_SlotSoul*> list_slot;
    Object* Obj_NotiMenuSoul = nullptr;  // on the bottom menu's tab

private:
    void RefreshBesideRows() override { RefreshSlot(); }
};

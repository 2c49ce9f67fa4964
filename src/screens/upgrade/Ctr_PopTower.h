// The tower popup: the orb, staff and robe floors behind floor tabs, and a fourth floor that is still closed. It also
// keeps the main screen's tower button, its dot and the floor tabs' dots and covers up to date, from the player's data
// alone, so even before it was first shown.
#pragma once

#include "shell/widgets/Showable.h"

class Ctr_TowerOrb;
class Ctr_TowerRobe;
class Ctr_TowerStaff;
class Label;
class TabButton;

class Ctr_PopTower : public Showable {
public:
    void RefreshStone();
    // The covers of the second and third floors.
    void ShowActivePop();
    void CheckNotiShow();

    void TabClick_Tower1F();
    void TabClick_Tower2F();
    void TabClick_Tower3F();
    void TabClick_Tower4F();

    Object *Obj_mainBtn = nullptr, *Obj_btnNoti = nullptr;  // on the main screen: the frame sets them
    Object *Obj_TabLock2F = nullptr, *Obj_TabLock3F = nullptr, *Obj_TabLock4F = nullptr;
    Object *Obj_Noti1F = nullptr, *Obj_Noti2F = nullptr, *Obj_Noti3F = nullptr, *Obj_Noti4F = nullptr;
    Label* lbl_Stone = nullptr;
    TabButton *Tab_1F = nullptr, *Tab_2F = nullptr, *Tab_3F = nullptr, *Tab_4F = nullptr;
    Ctr_TowerOrb* TowerCtr_Orb = nullptr;
    Ctr_TowerStaff* TowerCtr_Staff = nullptr;
    Ctr_TowerRobe* TowerCtr_Robe = nullptr;

private:
    void OnFirstShown() override;
    void OnShown() override;
    void OnDisabled() override;

    void ShowFloor(TabButton& tab, Object& floor);
};

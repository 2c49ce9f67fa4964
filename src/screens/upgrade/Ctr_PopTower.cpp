/*
 * Switches the tower's floors and keeps their covers and dots current. CheckNotiShow settles the
 * main screen's button and dot first and goes on to the floors' own widgets while the popup is
 * active. The handlers of the upper tabs test the covers' active state instead of the unlock rule,
 * so the covers have to be set before those tabs are used; both show hooks do that for the second
 * and third floors.
 */
#include "screens/upgrade/Ctr_PopTower.h"

#include "battle/InGameUiMgr.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/upgrade/Ctr_TowerOrb.h"
#include "screens/upgrade/Ctr_TowerRobe.h"
#include "screens/upgrade/Ctr_TowerStaff.h"
#include "screens/upgrade/TowerRules.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

void Ctr_PopTower::OnFirstShown() {
    RefreshStone();
    ShowActivePop();
    TabClick_Tower1F();
}

void Ctr_PopTower::OnShown() {
    RefreshStone();
    ShowActivePop();
}

void Ctr_PopTower::OnDisabled() {
    if (!Engine::Current().IsShuttingDown()) ReleaseUnusedMemory();
}

void Ctr_PopTower::RefreshStone() {
    lbl_Stone->SetText(TableDataMgr::Get3NumDisplayString(Player().Stone.Number()));
}

void Ctr_PopTower::ShowActivePop() {
    Obj_TabLock2F->SetActive(tower::IsLocked(Common().unlock_tower2));
    Obj_TabLock3F->SetActive(tower::IsLocked(Common().unlock_tower3));
}

void Ctr_PopTower::CheckNotiShow() {
    const CommonData& common = Common();
    Obj_mainBtn->SetActive(!tower::IsLocked(common.unlock_mission));
    if (tower::IsLocked(common.unlock_mission)) return;
    if (tower::IsLocked(common.unlock_tower)) return Obj_btnNoti->SetActive(false);

    const bool orbs = tower::OrbsCallForRoll();
    // A locked floor adds nothing to the dot, and its own check is not even run.
    const bool staffs = !tower::IsLocked(common.unlock_tower2) && tower::StaffsCallForFeed();
    const bool robe = !tower::IsLocked(common.unlock_tower3) && tower::RobeCallsForEnchant();
    Obj_btnNoti->SetActive(orbs || staffs || robe);
    // The button and its dot sit outside the popup and are done by now; the rest is popup widgets.
    if (!IsActive()) return;

    TowerCtr_Orb->CheckUnlockSlot();
    Obj_Noti1F->SetActive(orbs);
    Obj_Noti2F->SetActive(staffs);
    Obj_Noti3F->SetActive(robe);
    Obj_Noti4F->SetActive(false);
    ShowActivePop();
    Obj_TabLock4F->SetActive(true);
}

void Ctr_PopTower::ShowFloor(TabButton& tab, Object& floor) {
    if (floor.IsActive()) return;
    // Tabs and floors are matched by address, so one tab goes on and the others off. The fourth
    // tab has no floor object and is always switched off here.
    for (TabButton* each : {Tab_1F, Tab_2F, Tab_3F, Tab_4F}) each->SetOn(each == &tab);
    for (Object* each : {&TowerCtr_Orb->Owner(), &TowerCtr_Staff->Owner(), &TowerCtr_Robe->Owner()}) {
        each->SetActive(each == &floor);
    }
}

void Ctr_PopTower::TabClick_Tower1F() {
    ShowFloor(*Tab_1F, TowerCtr_Orb->Owner());
}

void Ctr_PopTower::TabClick_Tower2F() {
    if (Obj_TabLock2F->IsActive()) return Frame().ShowToast(UnlockText(Common().unlock_tower2));
    ShowFloor(*Tab_2F, TowerCtr_Staff->Owner());
}

void Ctr_PopTower::TabClick_Tower3F() {
    if (Obj_TabLock3F->IsActive()) return Frame().ShowToast(UnlockText(Common().unlock_tower3));
    ShowFloor(*Tab_3F, TowerCtr_Robe->Owner());
}

void Ctr_PopTower::TabClick_Tower4F() {
    if (Obj_TabLock4F->IsActive()) Frame().ShowToast(Localize("4층 변신마법 제작중..."));
}

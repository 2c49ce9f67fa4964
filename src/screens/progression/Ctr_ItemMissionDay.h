// One daily mission of the mission window: its progress today, and the claim of its gems or keys once reached.
#pragma once

#include "shell/widgets/Showable.h"
#include "tables/TableRows.h"

class Ctr_Mission;
class Image;
class Label;

class Ctr_ItemMissionDay : public Showable {
public:
    void SetInfo(int idx);
    void RefreshUi();
    void BtnClick_GetReward();

    const TableData_Mission* NowMissionData() const;

    int NowIdx = -1;  // in the mission table
    Ctr_Mission* MissionCtr = nullptr;
    Object* Obj_PanGetReward = nullptr;  // the claim marker
    Object* Obj_PanCompleted = nullptr;
    Object *Obj_IconGem = nullptr, *Obj_IconKey = nullptr;  // the one shown is what a claim grants
    Label *lbl_mission = nullptr, *lbl_gauge = nullptr, *lbl_reward = nullptr, *lbl_get = nullptr;
    Image* img_gauge = nullptr;

private:
    void OnShown() override { RefreshUi(); }
};

// The bar of the main quest: one goal at a time, in the order of the quest table. It shows the goal with its progress,
// pays gems once the goal is reached and otherwise leads to the screen where the goal is worked on. After the last
// quest has been claimed it hides for good.
//
// Kills and dungeon entries are counted in the quest's own record while it is current; every other type reads the
// player's totals, and those that nobody reports are redrawn once a second.
#pragma once

#include <string_view>

#include "shell/widgets/Showable.h"
#include "tables/TableRows.h"

class Label;

class Ctr_Quest : public Showable {
public:
    void RefreshUI();
    void BtnClick_GetReward();
    void SetNextQuest(bool refreshUI);
    void GotoQuestDo();
    // Only the counted types of the current quest take reports; the others are dropped, not banked.
    void AddProgressQuest(int add, std::string_view type);
    void GachaRefreshCheck();

    const TableData_Quest* NowQuest() const;

    int NowDataIdx = -1;  // in the quest table
    Label *lbl_Quest = nullptr, *lbl_QuestC = nullptr, *lbl_Reward = nullptr;
    Object* Obj_PanComplete = nullptr;
    Object* Obj_Finger = nullptr;

private:
    void OnShown() override { RefreshUI(); }

    int Progress(const TableData_Quest& quest) const;
    Task TR_CheckRefresh();
};

// The seven-day attendance popup: one reward a UTC day, claimed in order, from the design constants' list of kinds and
// amounts. A missed day loses nothing; the frame starts the cycle again on the first day after the seventh claim.
// The frame opens it; it closes a second after a claim, or from its close button when nothing is left to claim.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "shell/widgets/Showable.h"

class Label;

class Ctr_Attendance : public Showable {
public:
    static constexpr int CycleDays = 7;

    void InitView();
    // `idx` counts from 0.
    void BtnClick_GetReward(int idx);
    // Claims the first claimable day, or closes.
    void BtnClick_Close();
    void DisableObject();

    // One of each per day.
    std::vector<Label*> lbl_Days, lbl_Rewards;
    std::vector<Object*> Objs_Completed;
    std::vector<Object*> Objs_NotiGetAble;  // shown exactly while the day can be claimed
    std::vector<Object*> TRs_IconRoot;      // a child per reward kind, named after it
    Object* Obj_BtnClose = nullptr;

private:
    void OnFirstShown() override;
    void OnShown() override;

    int FirstClaimableDay() const;
    void Grant(int idx);
    Task RT_CloseAfterClaim();
    Task RT_GetRewardKeyAct(Vec2 startPos);
};

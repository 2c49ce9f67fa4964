// The popup that pays gold for the time away: the minutes since the last pause or exit, up to a limit that grows with
// the best stage, times the kills a minute that the best stage is worth, times the gold of the current stage. An ad
// doubles it. One opening pays once; the popup then closes itself and lets the attendance check follow.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "shell/widgets/Showable.h"

class Label;

class Ctr_OfflineReward : public Showable {
public:
    // Fixes the time away and starts the reveal.
    void InitView();
    int64_t GetNowRewardGold() const;
    void BtnClick_Get2X();
    // Takes the single reward. The forced update calls it too, so that nothing earned is lost.
    void BtnClick_Close();

    // Never negative: a clock turned back pays for no time, and a pause stamp that doesn't parse was long ago.
    double AwaySeconds() const;
    // With the time limit that the best stage gives.
    double RewardSeconds() const;

    DateTime CheckPauseTime, CheckResumeTime;
    bool completeGet = false;

    Label *lbl_gold = nullptr, *lbl_rewardTime = nullptr;
    Object *Obj_PanGoldReward = nullptr, *Obj_Btn2x = nullptr, *Obj_BtnClose = nullptr;
    Object* Obj_PanSoul = nullptr;  // kept hidden

private:
    void OnShown() override;

    void Pay(int64_t gold, std::string_view where);
    Task RT_Reveal();
    Task RT_Get2X();
    Task RT_GetRewardGoldAct();
};

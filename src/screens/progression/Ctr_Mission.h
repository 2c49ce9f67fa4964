// The mission window: today's daily missions and the four lists of pass rows (the stage pass and the battle pass, each
// in two tiers). It also counts the daily actions that the rest of the game reports, resets the day at the UTC date
// change and keeps the notice dots of its tabs and of the mission button up to date, once a second.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "shell/widgets/Showable.h"

class ScrollView;
class TabButton;

class Ctr_Mission : public Showable {
public:
    enum TabIndex { Day, Stage, Battle, Stage2, Battle2 };
    static constexpr int TabCount = 5;
    // Pass rows with goals beyond these belong to the second tier.
    static constexpr int StageTierGoal = 1000;
    static constexpr int BattleTierGoal = 100000;

    // The parts of one tab, for the code that treats the five alike.
    struct Tab {
        TabButton* button;
        Object* panel;
        ScrollView* scrollView;
        Object* noti;
        Object* lock;  // none on Day and Stage
    };

    // One report counts one, however large the action.
    void AddCntMissionDay(std::string_view type);
    void CheckMissionProgress();
    void RefreshUI();
    void PopupOpenSelectTab();
    void CheckUnlockTab();
    // Keys fly from this point of the canvas to their counter; the daily key offer uses it too, with its own number
    // of icons.
    void ShowGetRewardKeyAct(Vec2 startPos, std::optional<int> icons = {});

    void OnClickTab_Day() { OnClickTab(Day); }
    void OnClickTab_Stage() { OnClickTab(Stage); }
    void OnClickTab_Battle() { OnClickTab(Battle); }
    void OnClickTab_Stage2() { OnClickTab(Stage2); }
    void OnClickTab_Battle2() { OnClickTab(Battle2); }
    void BtnClick_GetAllDay();

    Tab TabAt(TabIndex index) const;

    TabButton *Tab_Day = nullptr, *Tab_Stage = nullptr, *Tab_Battle = nullptr, *Tab_Stage2 = nullptr,
              *Tab_Battle2 = nullptr;
    Object *Obj_PanDay = nullptr, *Obj_PanStage = nullptr, *Obj_PanBattle = nullptr, *Obj_PanStage2 = nullptr,
           *Obj_PanBattle2 = nullptr;
    ScrollView *scrollView_Day = nullptr, *scrollView_Stage = nullptr, *scrollView_Battle = nullptr,
               *scrollView_Stage2 = nullptr, *scrollView_Battle2 = nullptr;
    Object *Obj_notiTabDay = nullptr, *Obj_notiTabStage = nullptr, *Obj_notiTabBattle = nullptr,
           *Obj_notiTabStage2 = nullptr, *Obj_notiTabBattle2 = nullptr;
    Object *Obj_LockBattle = nullptr, *Obj_LockStage2 = nullptr, *Obj_LockBattle2 = nullptr;
    // The daily row, and the rows of the stage pass and of the battle pass, each in both its tiers.
    Template templateDayItem, templateStageItem, templateBattleItem;
    Object* Obj_LockMissionBtn = nullptr;  // on the frame's mission button
    Object* Obj_notiMissionBtn = nullptr;
    Object* Obj_FingerNoti = nullptr;
    Object* Obj_LockGetAllDay = nullptr;

private:
    void OnFirstShown() override;
    void OnShown() override { PopupOpenSelectTab(); }
    void OnDisabled() override;

    void BuildRows(TabIndex index);
    void OnClickTab(TabIndex index);
    bool IsLocked(TabIndex index) const;
    void ShowLockedToast(TabIndex index) const;
    void ScrollToFirstClaim(TabIndex index);
    int FirstClaimableRow(TabIndex index) const;
    void RefreshRows(TabIndex index);
    bool HasDayNotice() const;
    void ResetDay();
    Task RT_GetRewardKeyAct(Vec2 startPos, int icons);
};

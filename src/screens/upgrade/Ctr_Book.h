// The collection book: sets of skills and of souls that pay gems once every member is owned at the set's level. Each
// claim raises the set's level by one, up to its last. Its notice dots are rechecked from the player's data whenever
// ownership or levels may have changed, also before the book was ever shown.
#pragma once

#include <array>

#include "engine/core/Object.h"
#include "shell/widgets/Showable.h"

class ScrollView;
class TabButton;

class Ctr_Book : public Showable {
public:
    enum TabIndex { SkillTab, SoulTab };

    struct Tab {
        TabButton* button = nullptr;
        Object* panel = nullptr;
        ScrollView* scrollView = nullptr;
        Object* noti = nullptr;
        Template templateScrollItem;
    };

    void CheckBookProgress();
    // Redraws the rows of the shown tab.
    void RefreshUI();
    void OnClickTab_Skill() { OnClickTab(SkillTab); }
    void OnClickTab_Soul() { OnClickTab(SoulTab); }
    void PopupOpenSelectTab();

    std::array<Tab, 2> Tabs;
    Object* Obj_notiBookBtn = nullptr;  // on the frame's book button
    Object* Obj_FingerNoti = nullptr;

private:
    void OnFirstShown() override;
    void OnShown() override { PopupOpenSelectTab(); }
    void OnDisabled() override;

    void BuildRows();
    void OnClickTab(TabIndex index);
    void ScrollToFirstClaim(const Tab& tab);
};

// The skill menu's detail popup: one skill's grade, level and copies, its mana, its cooldown with the orb's cut, and
// what it does at this level, with the staffs' bonus where it applies.
#pragma once

#include "screens/upgrade/CopiesScreens.h"

class Ctr_PopSelectSkill : public Ctr_PopSelectCopies {
public:
    Ctr_PopSelectSkill() : Ctr_PopSelectCopies(SkillCopies(), "MAX  +{0}") {}

    IconSet* TR_GradeRoot = nullptr;
    Label *lbl_mana = nullptr, *lbl_time = nullptr, *lbl_skill = nullptr;

private:
    void HideGrade() override;
    void ShowGrade(int grade) override;
    void ShowStats(int idx, int lv) override;
};

// A skill slot's button: shows the equipped skill with its cost and cool-downs, and casts it on a tap or when the
// auto-cast loop asks. The two gauges are the cool-downs: a skill is ready when both are empty.
#pragma once

#include "engine/core/Component.h"
#include "playerdata/PlayerData.h"

class IconSet;
class Image;
class Label;
struct TableData_Skill;

class Ctr_BtnSkill : public Component {
public:
    // Null for an empty slot.
    const TableData_Skill* NowSkillData() const;
    // The player's record of the equipped skill; null when there is none.
    const AppDefines::PlayerData::HaveItemInfo* NowHaveInfo() const;

    void SetSlot(int idx);
    void RefreshUI();
    void ShowNoti(bool view) { Obj_Noti->SetActive(view); }

    void ResetAllCooltime();
    void SetGlobalCoolTime();
    void SetChangeCoolTime();
    // `per` is a share of the whole gauge.
    void SetReduceCoolTime(float per);

    bool UseableSkill() const;
    void BtnClick_Skill();
    void UseSkill();
    // True when it cast.
    bool AutoSkillUse();

    IconSet* TR_IconRoot = nullptr;
    Object *Obj_Locked = nullptr, *Obj_PanIconRoot = nullptr, *Obj_Ptc = nullptr, *Obj_Noti = nullptr;
    Label* lbl_MP = nullptr;
    Image *img_gauge = nullptr, *img_gaugeGlobal = nullptr;
    int NowIdx = -1;  // In the skill table.
    int NowSlotIdx = -1;

private:
    void OnCreated() override;
    void OnEnabled() override { RefreshUI(); }

    bool HoldsSkill() const { return NowHaveInfo() != nullptr; }
    int ManaCost() const;
    void StartCooltime(float fill, float seconds);
    bool IsWorthCasting() const;
};

// Seconds that an area skill's cool-down is shortened by the selected orb; 0 for other skills.
float OrbCooltimeCut(const TableData_Skill& skill);

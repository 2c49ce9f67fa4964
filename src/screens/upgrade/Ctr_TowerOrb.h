// The tower's first floor: three orb slots, each rolled for magic stones into an orb of two effects, of which one is
// equipped. Holding the roll button rolls again and again until the chosen grade comes up; every roll counts towards
// the crafting level that sets the grade odds.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "playerdata/AppDefines.h"
#include "shell/widgets/Showable.h"

class Image;
class Label;
class TabButton;

class Ctr_TowerOrb : public Showable {
public:
    void RefreshUI();
    // The orb of the slot shown.
    ArtifactInfo& GetNowOrbInfo() const;
    // Draws the crafting gauge and answers the crafting level.
    int RefreshGauge_GachaOrb();
    void CheckUnlockSlot();

    void TabClick_OrbSlot(int slot);
    void TabClick_EquipOrbSlot();
    void TabClick_StopGachaOrbType(int idx);  // 0 stops at the legend grade, 1 at the myth grade
    void BtnClick_LockOrb();
    void BtnClick_RateInfo();
    // The press and the release of the roll button. The hold calls the release itself when it stops.
    void BtnClick_GachaOrb();
    void BtnClickEndGachaOrb();
    bool isClickOnBtnGachaOrb() const;

    Object* Obj_GachaOrbOn = nullptr;  // shown while the roll is held
    Object *Obj_LockSlot2 = nullptr, *Obj_LockSlot3 = nullptr;
    Object *Obj_NotiTab1 = nullptr, *Obj_NotiTab2 = nullptr, *Obj_NotiTab3 = nullptr;
    std::vector<Object*> Obj_OrbEffGrade;  // by grade; 0 for an empty slot
    std::vector<Color> Color_Grade;        // the same
    Object* TR_btnGachaOrb = nullptr;
    Label *lbl_GachaOrbCnt = nullptr, *lbl_GachaOrbLv = nullptr, *lbl_OrbName = nullptr, *lbl_OrbEff = nullptr;
    Image* img_GaugeGachaOrb = nullptr;
    TabButton* Tab_LockOrb = nullptr;  // on while the orb shown is not locked
    TabButton *Tab_Orb1 = nullptr, *Tab_Orb2 = nullptr, *Tab_Orb3 = nullptr;
    TabButton* Tab_OrbEquip = nullptr;  // on while the slot shown is the one equipped
    TabButton *Tab_StopLegend = nullptr, *Tab_StopMyth = nullptr;
    Sound snd_gachaOrb;  // may be empty

    int SelectSlot = 0;  // the slot shown, which is not saved

private:
    void OnFirstShown() override;
    void OnShown() override { RefreshUI(); }

    void ShowOrb(const ArtifactInfo& orb);
    // One step of the orb roll hold; false when it stops.
    bool OnClickOrbChange();
    bool StopsAt(int grade) const;
    void ShowStopAlert();
};

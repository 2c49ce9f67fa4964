// The tower's third floor: the robe, enchanted a level at a time by paid tries. A try may fail, and a failure may
// reset the robe to 0; gems ("bless") double the chance of success and AP ("guard") prevents the reset. A try is paid
// and saved, here and to the cloud, before its result shows after a short wait, so that leaving the game meanwhile
// changes nothing.
#pragma once

#include "engine/audio/AudioSource.h"
#include "shell/widgets/Showable.h"

class Label;
class TabButton;

class Ctr_TowerRobe : public Showable {
public:
    void RefreshUI();
    void BtnClick_Bless();
    void BtnClick_Guard();
    void BtnClick_Enchant();
    void BtnClick_RateInfo();

    Object* Obj_Enchanting = nullptr;  // shown while a try is pending
    Object *Obj_Success = nullptr, *Obj_Failed = nullptr;
    // The robe's look at levels 5, 6 and 7.
    Object *Obj_ptc4 = nullptr, *Obj_up_ptc4 = nullptr, *Obj_ptc5 = nullptr, *Obj_up_ptc5 = nullptr;
    Object *Obj_ptc6 = nullptr, *Obj_up_ptc6 = nullptr;
    Object *Obj_BtnEnchant = nullptr, *Obj_txtMax = nullptr;
    Label *lbl_robe = nullptr, *lbl_eff = nullptr, *lbl_payStone = nullptr, *lbl_payGem = nullptr, *lbl_payAP = nullptr;
    TabButton *Tab_Bless = nullptr, *Tab_Guard = nullptr;
    Sound snd_enchant, snd_success, snd_failed;  // each may be empty

private:
    void OnFirstShown() override;
    void OnShown() override { RefreshUI(); }

    void ShowLevelLook(int level);
    void ShowPrices(int level);
    Task RT_DoEnchant();
    void ShowResult(bool success);

    bool tryPending_ = false;
};

// The blessing popup: more gold, attack or recovery for a while, each for a rewarded ad.
#pragma once

#include "battle/Boosts.h"
#include "engine/core/Component.h"

class Label;

class Ctr_Bless : public Component {
public:
    void BtnClick_Gold() { Buy(Blessing::Gold); }
    void BtnClick_ATK() { Buy(Blessing::Attack); }
    void BtnClick_Cure() { Buy(Blessing::Cure); }

    Object *Obj_adGold = nullptr, *Obj_adATK = nullptr, *Obj_adCure = nullptr;
    Object *Obj_onGold = nullptr, *Obj_onATK = nullptr, *Obj_onCure = nullptr;
    Label *lbl_timeGold = nullptr, *lbl_timeATK = nullptr, *lbl_timeCure = nullptr;
    Label *lbl_Gold = nullptr, *lbl_ATK = nullptr, *lbl_Cure = nullptr;

private:
    // The widgets of one blessing, gathered by CardOf so that the same code can serve all three.
    // The button and the mark are shown in turn, and Buy reads the button's active state to decide
    // whether an ad may start.
    struct Card {
        Object *adButton, *mark;
        Label* time;
        const char* adReason;

        void ShowOn(bool on) const;
    };

    void OnCreated() override;
    void OnEnabled() override { InitView(); }

    Card CardOf(Blessing blessing) const;
    static bool IsOn(Blessing blessing);
    void InitView();
    Task RT_CheckOneSec();
    void Buy(Blessing blessing);
    Task RT_Buy(Blessing blessing);
    // Reached only after a watched ad. It stamps the present UTC time and saves before the card
    // changes.
    void GetRewardAD(Blessing blessing);
};

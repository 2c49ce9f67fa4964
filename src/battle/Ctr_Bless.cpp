#include "battle/Ctr_Bless.h"

#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

void Ctr_Bless::Card::ShowOn(bool on) const {
    adButton->SetActive(!on);
    mark->SetActive(on);
    time->SetText("");
}

Ctr_Bless::Card Ctr_Bless::CardOf(Blessing blessing) const {
    switch (blessing) {
        case Blessing::Gold: return {Obj_adGold, Obj_onGold, lbl_timeGold, "ad_bless_gold"};
        case Blessing::Attack: return {Obj_adATK, Obj_onATK, lbl_timeATK, "ad_bless_atk"};
        default: return {Obj_adCure, Obj_onCure, lbl_timeCure, "ad_bless_cure"};
    }
}

void Ctr_Bless::OnCreated() {
    lbl_Gold->SetText(Localize("골드 획득\n{0}%증가", Common().bless_gold_val));
    lbl_ATK->SetText(Localize("공격력\n{0}배 증가", Common().bless_atk_val));
    lbl_Cure->SetText(Localize("HP,MP회복\n{0}% 증가", Common().bless_cure_val));
}

// Lasting boosts are on whatever their stamps say: the frame's refresh renews the lasting cure when it runs out, which
// may be a moment after this popup's second, and an ad offered meanwhile would pay 1 AP and put off the renewal's 4.
bool Ctr_Bless::IsOn(Blessing blessing) {
    return HasLastingBoosts() || IsBoostRunning(StampOf(blessing));
}

void Ctr_Bless::InitView() {
    for (Blessing blessing : AllBlessings) CardOf(blessing).ShowOn(IsOn(blessing));
    StartTask("RT_CheckOneSec", RT_CheckOneSec());
}

// A card follows its blessing both ways, so that one renewed while the popup is open shows its mark again.
Task Ctr_Bless::RT_CheckOneSec() {
    while (true) {
        for (Blessing blessing : AllBlessings) {
            const Card card = CardOf(blessing);
            const bool on = IsOn(blessing);
            if (card.mark->IsActive() != on) card.ShowOn(on);
            if (on) card.time->SetText(BoostTimeText(StampOf(blessing)));
        }
        co_await RealSeconds(1);
    }
}

void Ctr_Bless::Buy(Blessing blessing) {
    if (CardOf(blessing).adButton->IsActive()) StartAsync(RT_Buy(blessing));
}

Task Ctr_Bless::RT_Buy(Blessing blessing) {
    const bool watched = co_await Frame().ShowRewardAd(CardOf(blessing).adReason);
    if (!watched) co_return;
    if (blessing == Blessing::Attack) AppData().SendGameEvent("Reward_Show", "reward", "bless_atk");
    GetRewardAD(blessing);
}

void Ctr_Bless::GetRewardAD(Blessing blessing) {
    FlagOf(blessing) = true;
    StampOf(blessing) = UtcNow().Text();
    AppData().SavePlayerData_NoLog();
    CardOf(blessing).ShowOn(true);
}

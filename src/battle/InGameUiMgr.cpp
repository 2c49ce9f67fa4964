// The frame's start, and the services that it offers every screen.
#include "battle/InGameUiMgr.h"

#include <algorithm>

#include "battle/Ctr_ChangePower.h"
#include "battle/Tutorials.h"
#include "engine/core/AwaitAnswer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "screens/upgrade/Ctr_PopTower.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "services/VL_AppHelper.h"
#include "shell/AudioMgr.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Children.h"
#include "shell/widgets/Ctr_MoveTweenObj.h"
#include "shell/widgets/FlyIns.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

// Sets the frame to its first state once the tables are loaded, then gives the screens toasts,
// fades, ad rewards, money labels and fly-ins. The refresh methods draw from the player data and
// change no balance, so callers change the data first and refresh afterwards. They redraw a
// screen's part while it shows and pass over a closed one. A rewarded ad is a coroutine that
// raises the loading veil, waits for the outcome, pays, lowers the veil and hands the result to
// its awaiter.
TimedWait FlyInGap() {
    return Seconds(RandomFloat(0.02f, 0.1f));
}

}  // namespace

void InGameUiMgr::OnFirstRun() {
    // Without the tables nothing below runs, so neither periodic task starts either.
    if (!Tables().LoadComplete) return;
    // Counting from now puts the first config refresh a full period after the start.
    CheckRemoteConfigDate = UtcNow();
    // With today as the mark, the day check in CheckTimeRefreshInfo stays quiet until the next UTC
    // day. The start's own attendance check comes by way of CheckOfflineReward.
    CheckAttendanceDate = UtcNow().Date();
    Obj_PanDev->SetActive(VL_AppHelper::Instance().DevMode || !Device::Current().IsMobile());
    if (!snd_click_default.empty()) AudioMgr::Instance().SetDefaultClickSound(snd_click_default);

    HideChildren(*Trnas_GaugeEnemys);
    RemoveStageName();
    for (Object* panel : {Obj_BtnBossStart, Obj_PanGaugeStage, Obj_PanGaugeBoss}) panel->SetActive(false);
    // Goes past OnClickMenuTab, so neither the locks nor the tutorial can refuse the first tab.
    SelectMenuTab(StatusTab);
    Tab_AutoSkill->SetOn(Player().AutoSkill);
    ChangePowerCtr->InitSet();
    RefreshGoldGem(false);

    // Needs both dates set above, since its loop compares them with the clock.
    StartTask("RT_CheckRefreshOneSec", RT_CheckRefreshOneSec());
    StartTask("RT_CheckDevice", RT_CheckDevice());
}

void InGameUiMgr::ShowToast(const std::string& msg) {
    ShowToastPanel(*Pan_Toast, *lbl_toast, msg, "ActiveOnToastPan");
}

void InGameUiMgr::ShowGameModeToast(const std::string& msg) {
    ShowToastPanel(*Pan_ToastGameMode, *lbl_toastGameMode, msg, "ActiveOnGameModeToastPan");
}

// A toast that is showing blinks, so that the new one is noticed.
void InGameUiMgr::ShowToastPanel(Object& panel, Label& label, const std::string& msg, std::string_view callName) {
    // Read before the panel is switched. A hidden panel shows at once, while a showing one goes
    // off now and comes back 0.05 seconds later. A toast that arrives within that gap shows at
    // once, and the pending call then finds the panel already on.
    const bool showing = panel.IsActive();
    label.SetText(msg);
    panel.SetActive(!showing);
    if (showing) CallLater(callName, 0.05f, [&panel] { panel.SetActive(true); });
}

void InGameUiMgr::ShowLoading(bool view) {
    Pan_Loading->SetActive(view);
    ReleaseUnusedMemory();
}

void InGameUiMgr::SetGameFade(float startFade, float endFade, float time) {
    // A fade still running would go on writing the alpha, and its completion would switch the
    // image by its own end value.
    tween::Kill(*img_GameFade);
    img_GameFade->SetActive(true);
    // The tween is given just the end value, so the start has to be in the colour before it
    // begins.
    img_GameFade->color.a = startFade;
    // On real time, so that a stopped game is never left behind a black screen.
    tween::Fade(*img_GameFade, endFade, time).OnRealTime().OnComplete([this, endFade] {
        // A fade to 0 switches the image off, while one to 0.5 leaves it on as a lasting shade
        // that IsGameFaded reports.
        img_GameFade->SetActive(endFade > 0);
    });
}

void InGameUiMgr::FadeGameTo(float endFade, float time) {
    // A hidden image counts as 0 whatever alpha it still holds. A fade met at 0.4 goes on from
    // 0.4.
    SetGameFade(img_GameFade->IsActive() ? img_GameFade->color.a : 0, endFade, time);
}

bool InGameUiMgr::IsGameFaded() const {
    return img_GameFade->IsActive() && img_GameFade->color.a > 0;
}

bool InGameUiMgr::isPopupShow() const {
    return std::ranges::any_of(TR_RootPopup->Children(), &Object::IsActive);
}

TaskOf<bool> InGameUiMgr::ShowRewardAd(std::string where) {
    ShowLoading(true);
    bool earned = false;
    if (!Device::Current().IsMobile() || Player().IsAdFree()) {
        // The cast keeps the fraction, for a pause of 0.6 to 1 second. Whole-number division would
        // make nearly every pause 0.
        co_await RealSeconds(static_cast<float>(RandomInt(600, 1000)) / 1000);
        earned = true;
    } else if (VL_AppHelper::Instance().isRewardAdsAble(0)) {
        // The coroutine sleeps here until the reply is called, and the veil stays up for as long.
        earned = co_await AwaitAnswer<bool>([](auto reply) { VL_AppHelper::Instance().ShowRewardedAds(0, reply); });
    } else {
        DialogCtr->ShowAlert(Localize("준비된 광고가 없습니다.\n잠시 후 다시 시도해 주세요."));
    }
    // Paid before the veil falls and the awaiter resumes, so the caller adds just its own reward.
    if (earned) PayForAd(where);
    ShowLoading(false);
    co_return earned;
}

void InGameUiMgr::PayForAd(const std::string& where) {
    MissionCtr->AddCntMissionDay("view_ad");
    // An ad-free player's reward counts for this mission too, though no ad was shown.
    AppData().ChangePlayerAP(1, false, where);
    RefreshAP();
}

void InGameUiMgr::RefreshGemLabel() {
    lbl_Gem->SetText(std::to_string(Player().Gem.Number()));
    if (MenuShopCtr && MenuShopCtr->IsLive()) MenuShopCtr->RefreshSummonPrices();
}

void InGameUiMgr::RefreshGoldGem(bool checkMenuUp) {
    const int64_t gold = Player().Gold.Number();
    lbl_Gold->SetText(AmountText(gold));
    RefreshGemLabel();
    if (!checkMenuUp || !MenuUpgradeCtr->IsActive()) return;

    MenuUpgradeCtr->RefreshUI_Status();
    const TableData_Upgrade& attack = Tables().TD_Upgrade().front();
    // With a price of 10 and a rate of 5, the tutorial is offered from 20 gold on.
    if (!IsComplete(Tutorial::Upgrade) && gold >= attack.gold + 2 * attack.gold_rate) {
        Pan_Quest->SetActive(true);
        OfferTutorial(Tutorial::Upgrade);
    }
}

void InGameUiMgr::RefreshAP() {
    if (MenuUpgradeCtr->Obj_PanArtifact->IsLive()) MenuUpgradeCtr->RefreshUI_AP();
    if (MenuShopCtr->IsActive()) MenuShopCtr->RefreshUI_AP();
}

void InGameUiMgr::RefreshKey() {
    if (MenuDunCtr->IsActive()) MenuDunCtr->RefreshUI();
}

void InGameUiMgr::RefreshStone() {
    if (MenuUpgradeCtr->Obj_PanAbility->IsLive()) MenuUpgradeCtr->RefreshUI_Ability();
    if (TowerCtr->IsActive()) TowerCtr->RefreshStone();
}

void InGameUiMgr::ShowGetRewardGemAct(Vec2 startPos) {
    StartTask(RT_GetRewardGemAct(startPos));
}

Task InGameUiMgr::RT_GetRewardGemAct(Vec2 startPos) {
    co_await ReleaseFlyIns(
        TR_MoveGetGem, RandomInt(4, 6), [startPos](Object& icon) { icon.SetPosition(startPos + RandomFloat(0, 50)); },
        FlyInGap);
    // This only redraws the count, so the gems must have been credited by the caller.
    RefreshGemLabel();
}

void InGameUiMgr::ShowGetAPAct(Vec2 endPos, int cnt) {
    StartTask(RT_GetAPAct(endPos, cnt));
}

Task InGameUiMgr::RT_GetAPAct(Vec2 endPos, int cnt) {
    // One icon more than the count, so 4 AP send out five and even 0 sends one.
    co_await ReleaseFlyIns(
        TR_MoveGetAP, cnt + 1,
        [endPos](Object& icon) {
            icon.place.offset = Vec2(RandomFloat(-10, 10));
            icon.Get<Ctr_MoveTweenObj>().MovePos = {endPos, 0};
        },
        FlyInGap);
    co_await Seconds(0.7f);
    RefreshAP();
}

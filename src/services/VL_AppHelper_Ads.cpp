// Rewarded, interstitial and banner ads. Once the service is ready, every unit is either loaded or being loaded.
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/VL_AppHelper.h"

namespace {
// The pause before a failed load is tried again. After an ad closes or fails to display, the next
// load is asked for without it.
constexpr float ReloadSeconds = 3;

Ads& Mediation() {
    return Platform::Current().ads;
}

// By value, because a callback may ask for the next ad and so replace itself.
template <class Callback, class... Args>
void CallIfSet(Callback callback, Args... args) {
    if (callback) callback(args...);
}
}  // namespace

// Off the phones the ids are not filled in, so OnAdMediationReady loads nothing and the queries
// below stay false. Ids and position are set before Start, because OnAdMediationReady reads them.
void VL_AppHelper::Init_AdMediation() {
    if (const Device& device = Device::Current(); device.IsMobile()) {
        const bool android = device.IsAndroid();
        ADM_RewardAd_IDs = android ? Settings->AD_ID_AOS_Reward : Settings->AD_ID_iOS_Reward;
        ADM_InterAd_ID = android ? Settings->AD_ID_AOS_Interstitial : Settings->AD_ID_iOS_Interstitial;
        ADM_BannerAd_ID = android ? Settings->AD_ID_AOS_Banner : Settings->AD_ID_iOS_Banner;
    }
    const bool top = Settings->AD_Banner_Pos == VL_AppHelper_Setting::BannerPos::Top;
    ADM_Banner_Pos = top ? BannerPosition::TopCentre : BannerPosition::BottomCentre;
    Mediation().Start(Settings->AdMediation_SDK_Key, [this] { OnAdMediationReady(); });
}

void VL_AppHelper::OnAdMediationReady() {
    isLoadAdMediation = true;
    if (!ADM_RewardAd_IDs.empty()) {
        // Listening comes before loading, so the outcome of the first load is not missed.
        Mediation().Listen(AdFormat::Rewarded, [this](AdEvent event) { OnRewardedAdEvent(event); });
        LoadRewardedAd();
    }
    if (!ADM_InterAd_ID.empty()) {
        Mediation().Listen(AdFormat::Interstitial, [this](AdEvent event) { OnInterstitialEvent(event); });
        LoadInterstitial();
    }
    if (!ADM_BannerAd_ID.empty()) {
        Mediation().Listen(AdFormat::Banner, [this](AdEvent event) {
            if (event == AdEvent::Clicked) CallIfSet(Callback_AdClick_Banner);
        });
        Mediation().CreateBanner(ADM_BannerAd_ID, ADM_Banner_Pos);
    }
}

// The range is checked before the list is read: with two ids, 0 and 1 can pass, while -1 and 2 are
// false. An empty id in the list counts as no ad.
bool VL_AppHelper::isRewardAdsAble(int rvIdx) const {
    return isLoadAdMediation && rvIdx >= 0 && rvIdx < std::ssize(ADM_RewardAd_IDs) &&
           !ADM_RewardAd_IDs[rvIdx].empty() && Mediation().IsReady(ADM_RewardAd_IDs[rvIdx]);
}

void VL_AppHelper::ShowRewardedAds(int rvIdx, ResultCallback callBack) {
    if (!isRewardAdsAble(rvIdx)) return;
    LogInfo("**********************\n**********************\nSHOW REWARDED! \n ");
    RewardAdsCompleted = std::move(callBack);
    // Cleared for each showing, so the reward of an earlier ad cannot count for this one.
    isCompleteRewardAds = false;
    Mediation().Show(AdFormat::Rewarded, ADM_RewardAd_IDs[rvIdx]);
}

void VL_AppHelper::LoadRewardedAd() {
    for (const std::string& unit : ADM_RewardAd_IDs) Mediation().Load(AdFormat::Rewarded, unit);
}

// RewardReceived only sets a flag, and the caller hears of it when the ad is hidden. An ad closed
// early brings Hidden without a reward and so answers false.
void VL_AppHelper::OnRewardedAdEvent(AdEvent event) {
    switch (event) {
        case AdEvent::LoadFailed:
            CallIfSet(RewardAdsCompleted, false);
            // One retry loads every unit; one for each failed unit would multiply with every round.
            CancelCall("LoadRewardedAd");
            // If three units fail in quick succession, each failure replaces the call that is
            // waiting, and a single LoadRewardedAd runs three seconds after the last.
            CallLater("LoadRewardedAd", ReloadSeconds, [this] { LoadRewardedAd(); });
            break;
        case AdEvent::DisplayFailed:
            CallIfSet(RewardAdsCompleted, false);
            LoadRewardedAd();
            break;
        case AdEvent::RewardReceived: isCompleteRewardAds = true; break;
        case AdEvent::Hidden:
            // The next load is under way before the callback runs, as that callback may go
            // straight on to other ads.
            LoadRewardedAd();
            CallIfSet(RewardAdsCompleted, isCompleteRewardAds);
            break;
        case AdEvent::Clicked: CallIfSet(Callback_AdClick_RewardAd); break;
        case AdEvent::Loaded:
        case AdEvent::Displayed: break;
    }
}

bool VL_AppHelper::isViewInterAdsAble() const {
    return isLoadAdMediation && !ADM_InterAd_ID.empty() && Mediation().IsReady(ADM_InterAd_ID);
}

void VL_AppHelper::ShowInterAds(Action closeCallback) {
    // With no ad to show the callback runs at once, so a caller that continues from it is not held
    // up.
    if (!isViewInterAdsAble()) return CallIfSet(closeCallback);
    InterAdsClosed = std::move(closeCallback);
    Mediation().Show(AdFormat::Interstitial, ADM_InterAd_ID);
}

void VL_AppHelper::LoadInterstitial() {
    Mediation().Load(AdFormat::Interstitial, ADM_InterAd_ID);
}

void VL_AppHelper::OnInterstitialEvent(AdEvent event) {
    if (event == AdEvent::LoadFailed) {
        // There is one interstitial unit, so each failed load leads to one retry and nothing has
        // to be cancelled.
        CallLater("LoadInterstitial", ReloadSeconds, [this] { LoadInterstitial(); });
    } else if (event == AdEvent::DisplayFailed || event == AdEvent::Hidden) {
        LoadInterstitial();
        // A failed display counts as closed, so the caller gets its callback in both cases.
        CallIfSet(InterAdsClosed);
    } else if (event == AdEvent::Clicked) {
        CallIfSet(Callback_AdClick_Interstitial);
    }
}

// Tells that the service is ready and a banner unit is set, not that a picture has arrived.
bool VL_AppHelper::isBannerLoaded() const {
    return isLoadAdMediation && !ADM_BannerAd_ID.empty();
}

void VL_AppHelper::SetVisibleBannerAds(bool setActive) {
    // A request made too early is dropped, not remembered, and `isBannerVisible` keeps its value;
    // the caller has to ask again.
    if (!isBannerLoaded()) return;
    Mediation().ShowBanner(setActive);
    isBannerVisible = setActive;
}

// Identity, and the order in which the outside services start.
#include "services/VL_AppHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "playerdata/AppDefines.h"

namespace {
using AppDefines::constPrefKeys::DEVICE_DUID;
using AppDefines::constPrefKeys::InstallDate;

constexpr const char* SignUpKey = "SENDSIGNUPEVENT";
constexpr float CloudWaitSeconds = 1;
constexpr int SessionTimeoutSeconds = 30 * 60;
}  // namespace

void VL_AppHelper::InitHelper(bool devMode, Action callback) {
    LogInfo("Init VORlane AppHelper : Ver {}", HelperVersion);
    // Loaded once; a later call keeps the settings already there.
    if (!Settings) Settings = VL_AppHelper_Setting::Load();
    DevMode = devMode;

    Prefs& prefs = Preferences();
    if (!prefs.Has(DEVICE_DUID)) {
        prefs.SetString(DEVICE_DUID, NewGuid());
        // Set only in the run that makes the id; later runs find it stored.
        isNRU = true;
    }
    VL_UserID = ev_uuid = prefs.GetString(DEVICE_DUID);
    // The last four characters of the id: one ending in "9f3c" gives "User9f3c". The min keeps the
    // subtraction from wrapping round on a shorter id.
    VL_Nickname = "User" + ev_uuid.substr(ev_uuid.size() - std::min<size_t>(4, ev_uuid.size()));
    if (!prefs.Has(InstallDate)) prefs.SetString(InstallDate, LocalNow().Date().Text());
    CountDaysFromInstall();

    // Either order works: before OnFirstRun the callback is kept for it, afterwards it is called
    // at once.
    if (!isStart) {
        Callback_InitResult = std::move(callback);
    } else if (callback) {
        callback();
    }
}

// A stored date that cannot be parsed leaves the count as it was.
void VL_AppHelper::CountDaysFromInstall() {
    if (const auto installed = DateTime::Parse(Preferences().GetString(InstallDate)))
        dayFromInstall = LocalNow().CalendarDaysSince(*installed);
}

void VL_AppHelper::OnFirstRun() {
    LogInfo("Start VORlane AppHelper");
    // Set ahead of the callback, so an InitHelper called from inside it answers at once instead of
    // waiting for a start that is over.
    isStart = true;
    if (!VL_UserID.empty()) LogInfo("ID : {}, {}", VL_UserID, VL_Nickname);
    if (Device::Current().IsAndroid()) InitVibrate_AosNative();
    if (Device::Current().IsMobile()) CheckDeviceCountryCode();
    if (Callback_InitResult) Callback_InitResult();
}

void VL_AppHelper::OnPause(bool paused) {
    if (paused) return;
    if (Settings && Settings->UseLocalPush) AppOpenLocalPush_Check_N_Clear();
    // The app may have slept past midnight, so the days are counted again on return.
    CountDaysFromInstall();
}

void VL_AppHelper::LoadSDK() {
    // LoadHelper and the steps it calls use Settings unchecked, so nothing may start without them.
    if (!Settings || Settings->PackageName.empty())
        return LogError("VL_AppHelper Not Setting!! Please Top Menu => VL_AppHelper => Edit Settings");
    StartTask(LoadHelper());
}

// Gives the cloud about a second of frames and then goes on either way, so `LoadSdkComplete` does
// not mean that the cloud is up; `cloudServicesInitialized` tells that.
Task VL_AppHelper::LoadHelper() {
    CloudServices_Init();
    Init_AdMediation();
    float budget = CloudWaitSeconds;
    do {
        co_await NextFrame();
        budget -= DeltaTime();
    } while (budget > 0 && !cloudServicesInitialized);
    co_await NextFrame();

    // The mark is stored only when the cloud was up in time; otherwise the next start comes
    // through here again.
    if (Preferences().GetInt(SignUpKey) == 0 && cloudServicesInitialized) {
        co_await NextFrame();
        Preferences().SetInt(SignUpKey, 1);
    }
    LogSetUserID(ev_uuid);
    Analytics_SetUserProperty("LANG", LanguageName(Device::Current().language));
    co_await NextFrame();

    if (Settings->UseLocalPush) Init_LocalPushUse();
    LoadSdkComplete = true;
}

void VL_AppHelper::CloudServices_Init(ResultCallback callBack) {
    Platform::Current().cloud.CheckDependencies([this, callBack = std::move(callBack)](CloudStatus status) {
        dependencyStatus = status;
        if (status == CloudStatus::Available) {
            InitializeCloudServices();
            // Set last, so whoever sees the flag finds analytics, remote configuration and the
            // database already set up.
            cloudServicesInitialized = true;
        } else {
            LogError("The cloud back end is off: {}",
                     status == CloudStatus::UnavailableDisabled ? "UnavailableDisabled" : "UnavailableOther");
        }
        if (callBack) callBack(cloudServicesInitialized);
    });
}

void VL_AppHelper::InitializeCloudServices() {
    Analytics& analytics = Platform::Current().cloudAnalytics;
    analytics.Start(Settings->PackageName);
    LogInfo("Cloud analytics are collecting");
    if (const Device& device = Device::Current(); device.IsMobile())
        analytics.SetUserProperty("sign_up_method", device.IsAndroid() ? "Google" : "Apple");
    analytics.SetSessionTimeout(SessionTimeoutSeconds);

    Init_RemoteConfig();
    // With neither a WebClientID nor AppleLogin in the settings, sign-in is not set up.
    if (!Settings->WebClientID.empty() || Settings->AppleLogin) InitCloudAuth();
    Init_CloudDB();
}

void VL_AppHelper::AppRestartAOS() {
    Device::Current().Relaunch();
}

bool VL_AppHelper::IsAgree_Policy() const {
    return Preferences().GetInt("GOSPOLICY") > 0;
}

bool VL_AppHelper::isInternetConnected() const {
    return Device::Current().online;
}

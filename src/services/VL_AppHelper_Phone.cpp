// Local notifications, vibration and the web view.
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/VL_AppHelper.h"

namespace {
constexpr const char* ChannelId = "log_noti";

constexpr int OneShotApiLevel = 26;
constexpr int PredefinedApiLevel = 29;
constexpr std::int64_t PlainBuzzMilliseconds = 100;

struct VibeShape {
    int predefinedId;
    std::int64_t milliseconds;
    int strength;
};
// By VibeEffect.
constexpr VibeShape VibeShapes[] = {
    {-1, PlainBuzzMilliseconds, Vibrator::DefaultStrength}, {0, 70, 10}, {1, 100, 30}, {5, 150, 128}, {2, 50, 5}};

Vibrator& Motor() {
    return Platform::Current().vibrator;
}
}  // namespace

void VL_AppHelper::Init_LocalPushUse() {
    StartTask(RequestNotificationAuthorization());
}

Task VL_AppHelper::RequestNotificationAuthorization() {
    Notifications& notifications = Platform::Current().notifications;
    notifications.RegisterChannel(
        {ChannelId, "Default Channel", "Generic notifications", "Main", "Main notifications"});
    notifications.RequestPermission();
    co_await While([&] { return notifications.Permission() == NotificationPermission::RequestPending; });
    AppOpenLocalPush_Check_N_Clear();
}

void VL_AppHelper::LocalPushSend(DateTime time, const std::string& title, const std::string& msg) {
    Platform::Current().notifications.Schedule({title, msg, time.Text(), "icon_0"}, ChannelId);
}

void VL_AppHelper::LocalPushCancelAll() {
    Platform::Current().notifications.CancelAll();
}

void VL_AppHelper::AppOpenLocalPush_Check_N_Clear() {
    if (Device::Current().IsMobile()) LocalPushCancelAll();
}

void VL_AppHelper::InitVibrate_AosNative() {
    AOS_SDK_Ver = Device::Current().androidApiLevel;
}

void VL_AppHelper::Vibrate(VibeEffect effect) {
    if (!useVibrator || !Device::Current().IsAndroid()) return;
    const VibeShape& shape = VibeShapes[static_cast<int>(effect)];
    if (effect != VibeEffect::Default && AOS_SDK_Ver >= PredefinedApiLevel) {
        Motor().Predefined(shape.predefinedId);
    } else if (AOS_SDK_Ver >= OneShotApiLevel) {
        Vibrate(shape.milliseconds, shape.strength);
    } else if (effect != VibeEffect::Tick) {
        Vibrate(PlainBuzzMilliseconds, Vibrator::DefaultStrength);
    }
}

void VL_AppHelper::Vibrate(std::int64_t milliSec, int amp) {
    if (!useVibrator || !Device::Current().IsAndroid()) return;
    if (AOS_SDK_Ver >= OneShotApiLevel) {
        Motor().OneShot(milliSec, amp);
    } else if (milliSec < PlainBuzzMilliseconds) {
        StartTask(RT_ShortBuzz());
    } else {
        Motor().Buzz(milliSec);
    }
}

// Old motors ignore very short buzzes, so a plain one is cut off instead.
Task VL_AppHelper::RT_ShortBuzz() {
    Motor().Buzz(PlainBuzzMilliseconds);
    co_await Seconds(0.04f);
    VibrateCancel();
}

void VL_AppHelper::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat) {
    if (!useVibrator) return;
    if (Device::Current().IsAndroid()) Motor().Pattern(pattern, repeat);
    if (Device::Current().IsIos()) Motor().Buzz(PlainBuzzMilliseconds);
}

void VL_AppHelper::VibrateCancel() {
    if (Device::Current().IsAndroid()) Motor().Cancel();
}

void VL_AppHelper::OpenUrl_Webview(const std::string& url, int marginLeft, int marginTop, int marginRight,
                                   int marginBottom, bool transparent) {
    if (!Device::Current().IsMobile()) return;
    LogInfo("OpenUrl_Webview");
    if (!WebViewObj || webview_transparent != transparent) {
        Destroy_WebView();
        return StartTask(RT_CreateWebView(url, {marginLeft, marginTop, marginRight, marginBottom}, transparent));
    }
    WebViewObj->SetMargins(marginLeft, marginTop, marginRight, marginBottom);
    WebViewObj->Load(url);
    WebViewObj->SetVisible(true);
}

Task VL_AppHelper::RT_CreateWebView(std::string url, std::array<int, 4> margins, bool transparent) {
    co_await Seconds(0.1f);
    InitWebViewObj(transparent);
    if (!WebViewObj) co_return LogError("The device could not make a web view");
    if (std::ranges::max(margins) > 0) WebViewObj->SetMargins(margins[0], margins[1], margins[2], margins[3]);
    WebViewObj->Load(url);
    WebViewObj->SetVisible(true);
}

void VL_AppHelper::InitWebViewObj(bool transparent) {
    WebViewObj = Platform::Current().webViews.Create(
        transparent, [](const std::string& message) { LogInfo("CallFromJS WebViewObj : {}", message); });
    webview_transparent = transparent;
    LogInfo("InitWebViewObj");
}

void VL_AppHelper::Hide_WebView() {
    if (!WebViewObj) return;
    WebViewObj->SetVisible(false);
    WebViewObj->Load("about:blank");
}

void VL_AppHelper::Destroy_WebView() {
    WebViewObj.reset();
    webview_transparent = false;
}

// The one component through which the game reaches the outside services: identity, sign-in, the cloud database,
// remote configuration, ads, purchases, analytics, notifications and a few device and network utilities. It is made
// on first use and survives scene changes.
//
// Every answer is a callback on the main thread, and a failure is an answer, never an exception. Sign-in, ads and
// purchases each keep one callback, which a new request replaces and which may be called again long after its
// request: a callback holds handles or shared state, never references into a task or a screen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Single.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Cloud.h"
#include "platform/Database.h"
#include "platform/Http.h"
#include "platform/Phone.h"
#include "platform/SignIn.h"
#include "platform/Store.h"
#include "services/VL_AppHelper_Setting.h"

class Json;

class VL_AppHelper : public LongLived<VL_AppHelper>, private StoreListener {
public:
    using Action = std::function<void()>;
    using ResultCallback = std::function<void(bool ok)>;

    static constexpr const char* HostName = "VL_AppHelper";

    // Start and identity

    static constexpr const char* HelperVersion = "VL.20201118.10.45";

    // Loads the settings and the identity, and calls back once the component has started.
    void InitHelper(bool devMode, Action callback);
    // Starts the outside services; `LoadSdkComplete` tells when that is over.
    void LoadSDK();
    void AppRestartAOS();
    bool IsAgree_Policy() const;
    bool isInternetConnected() const;

    std::optional<VL_AppHelper_Setting> Settings;
    std::string VL_UserID;  // The key of every cloud record: the install's id, until a sign-in replaces it.
    std::string VL_Nickname;
    std::string ev_uuid;  // The install's id for analytics.
    bool isNRU = false;   // The id had to be made: a new user.
    int dayFromInstall = 0;
    bool DevMode = false;
    bool LoadSdkComplete = false;
    bool cloudServicesInitialized = false;
    CloudStatus dependencyStatus = CloudStatus::UnavailableOther;

    // Sign-in. Signing out changes neither VL_UserID nor VL_Nickname.

    void SignInWithGoogle(ResultCallback callback);
    void OnSignInSilentlyGoogle(ResultCallback callback = {});
    void OnGamesSignInGoogle(ResultCallback callback);
    void SignInApple(ResultCallback callback = {});
    // For the desktop only: on a phone these two never answer.
    void SignIn_Editor(const std::string& mail, const std::string& pw, ResultCallback callback);
    void CloudAuth_Editor_CreateAccount(const std::string& mail, const std::string& pw, ResultCallback callback);
    void SignOutFromGoogle();
    void SignOut_CloudAuth();
    // For a sign-in that is not to be taken on: ends its session and puts back the user id and nickname it replaced.
    void UndoSignIn(const std::string& userId, const std::string& nickname);
    void OnDisconnect();
    // SHA-256 as 64 lower-case hexadecimal digits.
    static std::string GenerateNonce(const std::string& rawNonce);

    // The current user's records, at table/VL_UserID. With the database off these answer at once.

    // (true, the JSON or "" when there is none), (false, "failed"), or (false, "NONE_INIT") with the database off.
    using LoadCallback = std::function<void(bool ok, const std::string& text)>;

    void SaveGameDataCloud(const std::string& tableName, const std::string& saveJsonData, ResultCallback callback = {});
    void SaveGameDataCloudChild(const std::string& tableName, const std::string& child, const std::string& saveJsonData,
                                ResultCallback callback = {});
    void RemoveGameDataCloud(const std::string& tableName, ResultCallback callback = {});
    void LoadGameDataCloud(const std::string& tableName, LoadCallback callback);
    // A child that holds a text answers with the text itself, without quotes.
    void LoadGameDataCloudChild(const std::string& tableName, const std::string& child, LoadCallback callback);

    bool isAbleCloudDB = false;
    DatabaseNode CloudDBRoot;

    // Ads

    bool isRewardAdsAble(int rvIdx) const;
    // Never answers unless `isRewardAdsAble`. Only the first answer counts: a later failure to load answers false
    // again.
    void ShowRewardedAds(int rvIdx, ResultCallback callBack);
    void LoadRewardedAd();
    bool isViewInterAdsAble() const;
    void ShowInterAds(Action closeCallback);
    void LoadInterstitial();
    bool isBannerLoaded() const;
    void SetVisibleBannerAds(bool setActive);

    Action Callback_AdClick_RewardAd, Callback_AdClick_Interstitial, Callback_AdClick_Banner;
    bool isBannerVisible = false;

    // Purchases. One that was paid for stays pending until the game has granted it and finishes it.

    enum class PurchaseResult { Success = 0, Cancel = 1, Failed = 2, NotInitialized = 4 };
    struct IAP_ProductInfo {
        std::string id;
        bool consumable = true;
    };
    // The product is null unless one of that id is pending. It stays valid throughout the call.
    using PurchaseCallback = std::function<void(PurchaseResult result, const StoreProduct* product)>;

    // `retryCallback` takes the deliveries that arrive before the first purchase of this run.
    void IAP_Init(const std::vector<IAP_ProductInfo>& products, PurchaseCallback retryCallback);
    bool IsInitializedIAP() const { return isStoreReady_; }
    void IAP_BuyProductID(const std::string& productId, PurchaseCallback callback);
    // On iOS, answers once for each restored product, and not at all when there is none.
    void IAP_RestorePurchase(PurchaseCallback callback);
    void IAP_FinishPurchase(std::string pid);
    const StoreProduct* IAP_GetPurchaseInfo(const std::string& productId) const;

    std::vector<std::string> Got_NonConsumItemList;         // Products that held a receipt when the store started.
    std::vector<std::string> List_PendingPurchaseComplete;  // Paid and not yet confirmed, oldest first.
    std::map<std::string, StoreProduct> Dic_PurchaseProduct;

    // Remote configuration

    void RefreshRemoteConfig();
    // Calls back once, as soon as fetched values are active. After a failed fetch it waits for a later one.
    void CallBackCompleteRemoteConfigFetch(Action callback);
    std::string GetRemoteConfig_String(const std::string& key) const;
    ConfigValue GetRemoteConfig_Value(const std::string& key) const;

    bool isUpdateRemoteConfig = false;

    // Analytics. Log* reach both services, Analytics_* only the cloud's.

    // The clock of analytics events, eight hours behind UTC.
    class TimeData {
    public:
        DateTime now() const;
        // Seconds since 1970.
        void SetServerTime(const std::string& timeStr);

        bool isServerTime = false;

    private:
        DateTime check_server_time;
        double setSinceTime = 0;
    };

    void LogSetUserID(const std::string& uid);
    void LogSetUserProperty(const std::string& property, const AnalyticsValue& val);
    void LogEvent(const std::string& ev);
    void LogEvent(const std::string& ev, const std::string& key, const std::string& val);
    // Names and values in turn. An empty or odd list sends nothing.
    void LogEvent(const std::string& ev, const std::vector<AnalyticsValue>& params);
    void SendEventPurchase(const std::string& usd);
    void Analytics_SetUserId(const std::string& uid);
    void Analytics_SetUserProperty(const std::string& property, const std::string& value);
    void Analytics_LogEvent(const std::string& eventName, const AnalyticsProperties& parameters = {});
    void Analytics_LogEvent(const std::string& eventName, const std::string& paramKey, const AnalyticsValue& value);
    void Analytics_LogEventPurchase(const std::string& usdPrice);

    TimeData Time_PST;

    // Local notifications

    void Init_LocalPushUse();
    // `time` is local time.
    void LocalPushSend(DateTime time, const std::string& title, const std::string& msg);
    void LocalPushCancelAll();
    void AppOpenLocalPush_Check_N_Clear();

    // HTTP requests, served one at a time in the order of the calls

    // On success the parsed reply, which is null when it is not JSON; on failure the error as a JSON text value.
    using NetCallback = std::function<void(bool ok, const Json& answer)>;

    // With `sendData` the request is a form POST, without it a GET.
    void NetRequestUrl(std::string url, std::optional<HttpFields> sendData, NetCallback callBack);
    void NetRequestUrl(std::string url, HttpFields headerData, std::optional<HttpFields> sendData,
                       NetCallback callBack);
    // True works off what is waiting, false drops it.
    void NetRequestRetry(bool allow);

    float netUrlTimeOut = 30;  // Seconds of game time.

    // Country

    void CheckDeviceCountryCode();
    void CheckCountryIP();
    bool IsEU_GDPR() const;

    std::string CountryCode = "GO";  // Two letters; "GO" when none is known.

    // The app, mail, and files in the data folder

    void AppQuitForced(bool savePreferences);
    void AppQuit_ProcessKill();
    void HomeButtonClick_AOS(bool isQuitApp);
    // For trying crash reports.
    [[noreturn]] void TestThrowUncaughtException();
    void Send_MailCS(const std::string& gameTitle, const std::string& uid, const std::string& appVer);
    static std::string EscapeURL(const std::string& url);
    // Opens the mail app with a letter to support.
    void OpenSupportMail(const std::string& subject, const std::string& body) const;
    bool ExistBinaryFile(const std::string& filePath) const;
    void SaveBinaryFile(const Json& dataObj, const std::string& filePath);
    // Null when there is no such file.
    Json LoadBinaryData(const std::string& path) const;
    void DeleteBinaryFile(const std::string& path);
    void SaveFilePersistentDataPath(const std::string& fileBytes, const std::string& fileName);
    void DeletePersistentDataPathFile(const std::string& fileName);

    bool isQuitAppRestartState = false;

    // Vibration

    enum class VibeEffect { Default, Click, DoubleClick, HeavyClick, Tick };

    void Vibrate(VibeEffect effect);
    void Vibrate(std::int64_t milliSec, int amp);
    void VibratePattern(const std::vector<std::int64_t>& pattern, int repeat);
    void VibrateCancel();

    bool useVibrator = true;

    // Web view

    void OpenUrl_Webview(const std::string& url, int marginLeft, int marginTop, int marginRight, int marginBottom,
                         bool transparent);
    void Hide_WebView();
    void Destroy_WebView();

private:
    struct NetRequestUrlData {
        std::string tag;  // The address.
        HttpFields headerData;
        std::optional<HttpFields> sendData;
        NetCallback callBack;
    };

    void OnFirstRun() override;
    void OnPause(bool paused) override;
    void CountDaysFromInstall();
    Task LoadHelper();
    void CloudServices_Init(ResultCallback callBack = {});
    void InitializeCloudServices();

    void InitCloudAuth();
    bool BeginSignIn(ResultCallback callback);
    void OnGoogleSignInFinished(const Answer<GoogleUser>& user);
    Task RT_ExchangeGoogleCode(GoogleUser user);
    void SignInWithGoogleOnCloudAuth(const std::string& idToken, const std::string& accessToken);
    Task RT_SignInApple();
    void OnCredentialSignIn(const Answer<Account>& account, const std::string& fallbackName);
    void SendCloudAuthResultCallback(bool result);

    void Init_CloudDB();
    DatabaseNode UserNode(const std::string& tableName) const;

    void Init_AdMediation();
    void OnAdMediationReady();
    void OnRewardedAdEvent(AdEvent event);
    void OnInterstitialEvent(AdEvent event);

    void OnStoreInitialized() override;
    void OnStoreInitializeFailed(const std::string& reason) override;
    void OnStorePurchaseReceived(const StoreProduct& product) override;
    void OnStorePurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;
    void ReturnPurchaseResult(PurchaseResult result, const std::string& productId = {});

    void Init_RemoteConfig();
    void FetchRemoteConfigComplete(const Answer<std::string>& fetchTime);
    Task RT_WaitRemoteConfigFetchComplete(Action callback);
    void SendToBothServices(const std::string& ev, const AnalyticsProperties& own);
    Task RequestNotificationAuthorization();

    Task RT_NetRequestQueue();
    // Gives up when `frameSeconds` has added up to the time-out.
    TaskOf<HttpResponse> RT_Fetch(HttpRequest request, float (*frameSeconds)());
    void InitVibrate_AosNative();
    Task RT_ShortBuzz();
    Task RT_CreateWebView(std::string url, std::array<int, 4> margins, bool transparent);
    void InitWebViewObj(bool transparent);

    bool isStart = false;
    Action Callback_InitResult;

    Accounts* auth = nullptr;  // Null until sign-in is set up.
    GoogleSignInOptions configuration;
    ResultCallback Callback_CloudAuth;

    std::vector<std::string> ADM_RewardAd_IDs;
    std::string ADM_InterAd_ID, ADM_BannerAd_ID;
    BannerPosition ADM_Banner_Pos = BannerPosition::BottomCentre;
    bool isLoadAdMediation = false;
    bool isCompleteRewardAds = false;
    ResultCallback RewardAdsCompleted;
    Action InterAdsClosed;

    bool isStoreReady_ = false;
    std::vector<IAP_ProductInfo> List_Product;
    PurchaseCallback PurchaseResultCallback;

    std::list<NetRequestUrlData> NetRequestUrlList;  // Those not yet sent.
    bool isNetWorkerRunning_ = false;

    int AOS_SDK_Ver = 0;
    std::unique_ptr<WebView> WebViewObj;
    bool webview_transparent = false;
};

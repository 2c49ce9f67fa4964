// From the first frame to a loaded player: tables, services, account, save file, store and device check, in order.

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/data/Cipher.h"
#include "engine/data/Json.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/SceneLinks.h"
#include "services/VL_AppHelper.h"
#include "shell/GameSpeed.h"
#include "shell/localization/Localize.h"
#include "tables/BuildSettings.h"
#include "tables/TableDataMgr.h"

namespace {

namespace prefs = AppDefines::constPrefKeys;
using AppDefines::kAdFreeProduct;

// The game cannot go on without its tables. The exception, once logged, makes the exit status non-zero.
void LoadTablesOrQuit() {
    try {
        Tables().LoadTableData();
    } catch (...) {
        Engine::Current().Quit();
        throw;
    }
}

// The start's sign-in renews the session of the linked account. Another account, chosen on the phone's sign-in sheet,
// has ended that session, and taking it on would put this player over that account's cloud copy: the install stays
// with its own player and is no longer linked, and linking again offers both copies.
void EndLinkUnlessSignedInAs(const std::string& linkedId, const std::string& nickname) {
    VL_AppHelper& services = VL_AppHelper::Instance();
    if (services.VL_UserID == linkedId) return;
    LogWarning("The start signed in to another account than the linked one, so the install is no longer linked");
    services.UndoSignIn(linkedId, nickname);
    Preferences().Remove(prefs::Login);
    Preferences().Remove(prefs::LoginID);
}

}  // namespace

void AppDataMgr::OnFirstRun() {
    Device::Current().KeepScreenAwake();
    GameSpeed::Get().SetOwnFrameRate(Device::Current().IsAndroid() ? 60 : 50);
    duid = Preferences().KeepFirst(prefs::InstallID, NewGuid());
    StartAnalytics();
    StartTask("LoadData", LoadData());
}

Task AppDataMgr::LoadData() {
    co_await NextFrame();
    SendGameEvent("LoadStart_AppData");
    LoadTablesOrQuit();

    VL_AppHelper& services = VL_AppHelper::Instance();
    services.InitHelper(false, [&services] { services.LoadSDK(); });
    co_await Until([&services] { return services.LoadSdkComplete; });

    RestoreAccount();
    LoadPlayerData();
    services.CallBackCompleteRemoteConfigFetch([this] { OnCallback_FetchRemoteConfig(); });
    OpenStore();
    co_await RT_ConfirmDevice();
    if (Preferences().Has(prefs::UnreadSaveNotice)) co_await RT_ReportUnreadableSave();
    LoadComplete = true;

    if (!Device::Current().online) co_return;
    co_await Until([&services] { return services.IsInitializedIAP(); });
    co_await RealSeconds(0.5f);
    SyncAdFree();
}

void AppDataMgr::RestoreAccount() {
    if (Preferences().GetInt(prefs::Login) != 1) return;
    VL_AppHelper& services = VL_AppHelper::Instance();
    if (const std::string stored = Preferences().GetString(prefs::LoginID); !stored.empty()) {
        const auto accountId = cipher::Decrypt(stored, BuildSettings::Get().account_key);
        if (!accountId) {
            LogWarning("The stored account id does not decrypt, so the player is not signed in");
            Preferences().Remove(prefs::Login);
            return Preferences().Remove(prefs::LoginID);
        }
        services.VL_UserID = *accountId;
        Preferences().SetString(prefs::DEVICE_DUID, *accountId);
    }
    if (!services.cloudServicesInitialized) return;
    const auto keepLinked = [linkedId = services.VL_UserID, nickname = services.VL_Nickname](bool ok) {
        if (ok) EndLinkUnlessSignedInAs(linkedId, nickname);
    };
    if (Device::Current().IsAndroid()) services.OnSignInSilentlyGoogle(keepLinked);
    if (Device::Current().IsIos()) services.SignInApple(keepLinked);
}

Task AppDataMgr::RT_ConfirmDevice() {
    const auto confirmed = std::make_shared<bool>(false);
    CheckDeviceChange([this, confirmed](bool stillOurs) {
        *confirmed = stillOurs;
        if (!stillOurs) ShowDeviceConflict();
    });
    co_await Until([&confirmed] { return *confirmed; });
}

Task AppDataMgr::RT_ReportUnreadableSave() {
    // An update notice is dropped when it finds the dialog open, so it gets the first turn.
    co_await RealSeconds(1);
    co_await While(IsSystemDialogOpen);
    auto* dialog = SystemDialogLink::Current();
    if (!dialog) co_return;
    // The file alone: the folder is the game's own, and its long path would shrink the notice and break mid-word.
    const Json notice = Json::Parse(Preferences().GetString(prefs::UnreadSaveNotice)).value_or(Json());
    const std::string kept = notice["kept"].String();
    const std::string message =
        notice.Has("minutes_lost")
            ? Localize(
                  "저장 파일을 읽을 수 없어 마지막으로 안전하게 저장된 기록으로 되돌렸습니다.\n마지막 {0}분 동안의 "
                  "진행은 복구하지 못했습니다.\n읽을 수 없는 파일은 게임 데이터 폴더에 다음 이름으로 "
                  "보관했습니다.\n{1}",
                  notice["minutes_lost"].Int(), kept)
            : Localize(
                  "저장 파일을 읽을 수 없어 새로 시작합니다.\n기존 파일은 게임 데이터 폴더에 다음 "
                  "이름으로 보관했습니다.\n{0}",
                  kept);
    dialog->ShowAlert(
        Localize("저장 파일 오류"), message, [](bool) { Preferences().Remove(prefs::UnreadSaveNotice); }, "OK");
}

void AppDataMgr::OpenStore() {
    const std::vector<VL_AppHelper::IAP_ProductInfo> catalogue = {
        {kAdFreeProduct, false}, {"pd_limited_skill_myth"}, {"pd_limited_soul_myth"}, {"pd_limited_stone"},
        {"pd_limited_key"},      {"pd_limited_ap"},         {"pd_package_gem1_one"},  {"pd_package_gem2_one"},
        {"pd_package_gem1"},     {"pd_package_gem2"}};
    VL_AppHelper::Instance().IAP_Init(catalogue, [this](auto result, const StoreProduct* product) {
        if (result == VL_AppHelper::PurchaseResult::Success && product) OnIAP_FailedRetry(product->id);
    });
}

// A purchase that an earlier run did not confirm. All but ad-free stay pending for the settings screen to grant.
void AppDataMgr::OnIAP_FailedRetry(const std::string& productId) {
    LogInfo("Purchase Fail Retry Success : {}", productId);
    if (productId != kAdFreeProduct) return;
    ChangePlayerGetNoAds();
    VL_AppHelper::Instance().IAP_FinishPurchase(productId);
}

void AppDataMgr::SyncAdFree() {
    const auto& receipts = VL_AppHelper::Instance().Got_NonConsumItemList;
    const bool owned = std::ranges::find(receipts, kAdFreeProduct) != receipts.end();
    if (owned && playerData.NoAds.Number() == 0) {
        ChangePlayerGetNoAds();
    } else if (!owned && playerData.IsAdFree()) {
        playerData.NoAds.Number(0);
        SavePlayerData();
    }
}

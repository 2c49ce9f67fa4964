#include "screens/system/Ctr_Setting.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/core/AwaitAnswer.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppUtil.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "services/VL_AppHelper.h"
#include "shell/AudioMgr.h"
#include "shell/GameSpeed.h"
#include "shell/flow/VersionText.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/TabButton.h"
#include "tables/BuildSettings.h"
#include "tables/TableDataMgr.h"

namespace {

namespace prefs = AppDefines::constPrefKeys;
namespace cloud = AppDefines::constCloudNode;
using AppDefines::kAdFreeProduct;
using SelectDataType = Ctr_Dialog::SelectDataType;

constexpr char kOffline[] = "인터넷 연결 후 시도해 주세요.";
constexpr char kSignInFailed[] = "로그인에 실패했습니다.\n잠시 후 다시 시도해주세요.";
constexpr float kRestoreWaitSeconds = 20;

bool IsLinked() {
    return Preferences().GetInt(prefs::Login) == 1;
}

bool IsOn(const char* key) {
    return Preferences().GetInt(key, 1) != 0;
}

// The faces may belong to a two-looks switch, which would otherwise put its own state back at its first frame.
void ShowSwitch(Object* onFace, Object* offFace, bool on) {
    if (auto* look = onFace->Parent() ? onFace->Parent()->Find<TabButton>() : nullptr) look->SetOn(on);
    onFace->SetActive(on);
    offFace->SetActive(!on);
}

void StoreSwitch(const char* key, bool on) {
    Preferences().SetInt(key, on ? 1 : 0);
}

void ShowAlert(const std::string& message, std::function<void()> callback = {}) {
    Frame().DialogCtr->ShowAlert(Localize(message), std::move(callback));
}

bool IsPending(const std::string& productId) {
    const auto& pending = VL_AppHelper::Instance().List_PendingPurchaseComplete;
    return std::ranges::find(pending, productId) != pending.end();
}

void GrantAdFree(const StoreProduct&) {
    AppData().ChangePlayerGetNoAds();
    VL_AppHelper::Instance().IAP_FinishPurchase(kAdFreeProduct);
}

// Each grant confirms the purchase itself, which takes it off the waiting list.
using ShopGrant = void (Ctr_ShopMenu::*)(const StoreProduct&);
constexpr std::pair<const char*, ShopGrant> kShopGrants[] = {
    {"pd_limited_stone", &Ctr_ShopMenu::BuyLimitedPackStone},
    {"pd_limited_soul_myth", &Ctr_ShopMenu::BuyLimitedPackSoul},
    {"pd_limited_skill_myth", &Ctr_ShopMenu::BuyLimitedPackSkill},
    {"pd_limited_key", &Ctr_ShopMenu::BuyLimitedPackKey},
    {"pd_limited_ap", &Ctr_ShopMenu::BuyLimitedPackAP},
    {"pd_package_gem1_one", &Ctr_ShopMenu::BuyLimitedPackGem1},
    {"pd_package_gem1", &Ctr_ShopMenu::BuyPackGem1},
    {"pd_package_gem2_one", &Ctr_ShopMenu::BuyLimitedPackGem2},
    {"pd_package_gem2", &Ctr_ShopMenu::BuyPackGem2},
};

void Restart() {
    if (Device::Current().IsAndroid()) return VL_AppHelper::Instance().AppRestartAOS();
    Engine::Current().LoadScene(AppDefines::constSceneName::Loading);
}

std::string StageLine(const char* format, int stage) {
    return Localize(format, Tables().GetStageName(stage));
}

}  // namespace

std::string Ctr_Setting::EscapeURL(const std::string& url) {
    return VL_AppHelper::EscapeURL(url);
}

void Ctr_Setting::OnEnabled() {
    if (!isStart) {
        isStart = true;
        const auto& settings = VL_AppHelper::Instance().Settings;
        lbl_version->SetText(VersionText(settings ? settings->AppVersionCode : 0));
        Obj_LoginTxtKrGoogle->SetActive(Device::Current().language == SystemLanguage::Korean);
    }
    InitView();
}

void Ctr_Setting::OnDisabled() {
    ReleaseUnusedMemory();
}

void Ctr_Setting::InitView() {
    const Device& device = Device::Current();
    Obj_BtnRestore->SetActive(device.IsIos());
    Obj_BtnPurchaseFailed->SetActive(!VL_AppHelper::Instance().List_PendingPurchaseComplete.empty());

    const bool linked = IsLinked();
    Obj_PanID->SetActive(linked);
    Obj_BtnDelete->SetActive(linked);
    Obj_BtnLogin->SetActive(!linked && !device.IsIos());
    Obj_BtnLoginApple->SetActive(!linked && device.IsIos());
    if (linked) lbl_ID->SetPlainText(Player().uid);
    lbl_nick->SetPlainText(linked ? "" : Player().nickname);

    ShowSwitch(Obj_SoundON, Obj_SoundOFF, IsOn(prefs::SFX));
    ShowSwitch(Obj_PowerSaveON, Obj_PowerSaveOFF, IsOn(prefs::POWERSAVE));
    ShowSwitch(Obj_PushON, Obj_PushOFF, IsOn(prefs::PUSH));
}

void Ctr_Setting::BtnClick_Sound(bool on) {
    ShowSwitch(Obj_SoundON, Obj_SoundOFF, on);
    StoreSwitch(prefs::SFX, on);
    AudioMgr::Instance().SetMute(!on);
}

void Ctr_Setting::BtnClick_PowerSave(bool on) {
    ShowSwitch(Obj_PowerSaveON, Obj_PowerSaveOFF, on);
    StoreSwitch(prefs::POWERSAVE, on);
}

// Notices already scheduled stay until the next scheduling.
void Ctr_Setting::BtnClick_Push(bool on) {
    ShowSwitch(Obj_PushON, Obj_PushOFF, on);
    StoreSwitch(prefs::PUSH, on);
}

void Ctr_Setting::BtnClick_ID() {
    Device::Current().CopyToClipboard(lbl_ID->Text());
    Frame().ShowToast(Localize("ID가 복사되었습니다."));
}

// Both texts hold a no-break space, as their rows do, which the mail must get encoded like any other.
void Ctr_Setting::BtnClick_CS() {
    const Device& device = Device::Current();
    const std::string body = Localize("문의 사항을 작성해주세요.\n\n\n\n\n\n===============\n") +
                             "UID : " + Player().uid + "\nAPP Version : " + device.appVersion +
                             "\nEVDD : " + AppData().ev_uuid + "\nDevice Model : " + device.Model() +
                             "\nDevice OS : " + device.OperatingSystem() + "\n==========";
    VL_AppHelper::Instance().OpenSupportMail(Localize("토브린 키우기 - 문의사항"), body);
}

// A restore that finds nothing never answers, so the veil comes down after a while regardless.
void Ctr_Setting::BtnClick_Restore() {
    if (!Device::Current().online) return ShowAlert(kOffline);
    Frame().ShowLoading(true);
    CallLater("CancelRestoreWait_Invoke", kRestoreWaitSeconds, [this] { CancelRestoreWait_Invoke(); });
    VL_AppHelper::Instance().IAP_RestorePurchase(
        [self = Handle<Ctr_Setting>(this)](VL_AppHelper::PurchaseResult result, const StoreProduct* product) {
            if (self) self->OnRestored(result, product);
        });
}

void Ctr_Setting::CancelRestoreWait_Invoke() {
    CancelCall("CancelRestoreWait_Invoke");
    Frame().ShowLoading(false);
}

void Ctr_Setting::OnRestored(VL_AppHelper::PurchaseResult result, const StoreProduct* product) {
    CancelRestoreWait_Invoke();
    if (result != VL_AppHelper::PurchaseResult::Success || !product || product->id != kAdFreeProduct) return;
    AppData().ChangePlayerGetNoAds();
    if (IsPending(kAdFreeProduct)) VL_AppHelper::Instance().IAP_FinishPurchase(kAdFreeProduct);
}

void Ctr_Setting::BtnClick_LoginGoogle() {
    if (!Device::Current().online) return ShowAlert(kOffline);
    Frame().ShowLoading(true);
    SignInForLink();
}

// Every player links an account of their own through the chooser, a desktop's through Google's as Android's does.
// The chooser lies over every scene, so its answer may come after a long absence has reloaded the scene and taken
// these settings away: that answer is undone, and the install stays as it was, with no session of that account.
void Ctr_Setting::SignInForLink() {
    VL_AppHelper& helper = VL_AppHelper::Instance();
    const auto answer = [self = Handle<Ctr_Setting>(this), userId = helper.VL_UserID,
                         nickname = helper.VL_Nickname](bool ok) {
        if (self) return self->OnLinkSignIn(ok);
        if (!ok) return;
        LogWarning("The sign-in answered after the settings had gone, so it is undone");
        VL_AppHelper& services = VL_AppHelper::Instance();
        if (!Device::Current().IsIos()) services.SignOutFromGoogle();
        services.UndoSignIn(userId, nickname);
    };
    const Device& device = Device::Current();
    // The phones' sign-in screen takes the app away, and its return is no absence.
    if (device.IsMobile()) Battle().isLoginCheckPause = true;
    if (device.IsIos()) return helper.SignInApple(answer);
    helper.SignInWithGoogle(answer);
}

void Ctr_Setting::OnLinkSignIn(bool ok) {
    // A sign-in that answered without taking the app away must not swallow the resume of a later absence.
    Battle().isLoginCheckPause = false;
    if (ok) return StartAsync(RT_LoginDataCheck());
    Frame().ShowLoading(false);
    ShowAlert(kSignInFailed);
}

// Time stands still throughout, so every wait is on the real clock.
Task Ctr_Setting::RT_LoginDataCheck() {
    co_await NextFrame();
    GameSpeed::Get().Begin(GameSpeed::Cause::AccountDialog);
    VL_AppHelper& helper = VL_AppHelper::Instance();
    LogWarning("Linking the account {}", helper.VL_UserID);

    const auto [read, serverJson] = co_await AwaitAnswer<std::pair<bool, std::string>>(
        [&helper](auto reply) { helper.LoadGameDataCloud(cloud::Player, reply); });
    LinkEnd end = LinkEnd::Failed;
    if (read && serverJson.empty()) {
        end = co_await UploadLocalCopy();
    } else if (read) {
        const std::optional<PlayerData> server = PlayerData::FromJson(serverJson);
        if (!server) {
            end = co_await ReplaceUnreadCopy(serverJson);
        } else {
            const SelectDataType choice = co_await AskWhichCopy(*server);
            if (choice == SelectDataType::Server) {
                if (co_await TakeServerCopy(serverJson)) co_return;
            } else {
                end = choice == SelectDataType::Local ? co_await UploadLocalCopy() : LinkEnd::Cancelled;
            }
        }
    }
    co_await EndLink(end);
}

TaskOf<Ctr_Dialog::SelectDataType> Ctr_Setting::AskWhichCopy(const PlayerData& server) {
    const std::string serverLine = StageLine("서버 : 스테이지 {0}", server.Max_Stage.Number());
    const std::string localLine = StageLine("로컬 : 스테이지 {0}", Player().Max_Stage.Number());
    co_return co_await AwaitAnswer<SelectDataType>(
        [&serverLine, &localLine](auto reply) { Frame().DialogCtr->ShowDataSelect(serverLine, localLine, reply); });
}

// A copy that cannot be read is never taken, nor written over unasked: the player may put this install's copy in its
// place, and the unread one is first kept aside in the cloud, so that nothing is lost for good.
TaskOf<Ctr_Setting::LinkEnd> Ctr_Setting::ReplaceUnreadCopy(std::string serverJson) {
    LogWarning("The account's cloud copy does not parse");
    const bool replace = co_await AwaitAnswer<bool>([](auto reply) {
        Frame().DialogCtr->ShowConfirm(Localize("클라우드의 데이터를 읽을 수 없습니다.\n이 기기의 데이터로 "
                                                "바꿀까요?\n읽을 수 없는 데이터는 클라우드에 따로 보관됩니다."),
                                       reply);
    });
    if (!replace) co_return LinkEnd::Cancelled;
    const std::string keptAt = AppUtil::TimeStamp(UtcNow(), "_");
    const bool kept = co_await AwaitAnswer<bool>([&keptAt, &serverJson](auto reply) {
        VL_AppHelper::Instance().SaveGameDataCloudChild(cloud::UnreadPlayer, keptAt, serverJson, reply);
    });
    if (!kept) co_return LinkEnd::Failed;
    co_return co_await UploadLocalCopy();
}

TaskOf<Ctr_Setting::LinkEnd> Ctr_Setting::UploadLocalCopy() {
    VL_AppHelper& helper = VL_AppHelper::Instance();
    Player().uid = helper.VL_UserID;
    Player().nickname = helper.VL_Nickname;
    AppData().SavePlayerData_NoLog();
    const std::string playerJson = Player().ToJson();
    const bool written = co_await AwaitAnswer<bool>(
        [&helper, &playerJson](auto reply) { helper.SaveGameDataCloud(cloud::Player, playerJson, reply); });
    if (!written) {
        LogError("User Data Write Failed");
        co_return LinkEnd::Failed;
    }
    MarkLinked();
    InitView();
    AppData().SaveDeviceID();
    co_return LinkEnd::Uploaded;
}

// The copy, the link and the device record land together or not at all. All three start in one step, the record's
// write included, so no end of the app comes between them; a record that cannot be written then puts the player and
// the link back as they were, and nothing is taken. On success, time stays stopped until the restart that the
// alert's button makes.
TaskOf<bool> Ctr_Setting::TakeServerCopy(std::string serverJson) {
    const std::string localJson = Player().ToJson();
    const std::string installId = Preferences().GetString(prefs::DEVICE_DUID);
    if (!AppData().ChangePlayerData(serverJson)) co_return false;
    MarkLinked();
    const bool bound = co_await AwaitAnswer<bool>([](auto reply) { AppData().SaveDeviceID(reply); });
    if (!bound) {
        AppData().ChangePlayerData(localJson);
        UnmarkLinked(installId);
        co_return false;
    }
    co_await RealSeconds(0.5f);
    Frame().ShowLoading(false);
    ShowAlert("로그인 및 클라우드 로드에 성공했습니다.\n게임을 재시작 합니다.", Restart);
    co_return true;
}

// After a failure or a refusal the player is as before the press, but for the nickname, which is the account's.
Task Ctr_Setting::EndLink(LinkEnd end) {
    if (end != LinkEnd::Uploaded) {
        VL_AppHelper& helper = VL_AppHelper::Instance();
        Player().uid = helper.ev_uuid;
        Player().nickname = helper.VL_Nickname;
        AppData().SavePlayerData_NoLog();
        if (!Device::Current().IsIos()) {
            helper.SignOutFromGoogle();
            co_await RealSeconds(1);
        }
        helper.SignOut_CloudAuth();
    }
    Frame().ShowLoading(false);
    const char* message = end == LinkEnd::Uploaded ? "로그인 및 클라우드 저장에 성공했습니다."
                          : end == LinkEnd::Failed ? kSignInFailed
                                                   : "로그인이 취소되었습니다.";
    ShowAlert(message);
    GameSpeed::Get().End(GameSpeed::Cause::AccountDialog);
}

// Preferences are written as they change, so the link survives the app's end at once.
void Ctr_Setting::MarkLinked() {
    const std::string& accountId = VL_AppHelper::Instance().VL_UserID;
    Preferences().SetInt(prefs::Login, 1);
    Preferences().SetString(prefs::LoginID, AppUtil::Encrypt(accountId, BuildSettings::Get().account_key));
    Preferences().SetString(prefs::DEVICE_DUID, accountId);
}

void Ctr_Setting::UnmarkLinked(const std::string& installId) {
    Preferences().Remove(prefs::Login);
    Preferences().Remove(prefs::LoginID);
    Preferences().SetString(prefs::DEVICE_DUID, installId);
}

void Ctr_Setting::BtnClick_SaveCloud() {
    if (!IsLinked()) return BtnClick_LoginGoogle();
    if (!Device::Current().online) return ShowAlert(kOffline);
    GameSpeed::Get().Begin(GameSpeed::Cause::AccountDialog);
    Frame().ShowLoading(true);
    AppData().SavePlayerDataCloud([self = Handle<Ctr_Setting>(this)](bool saved) {
        if (!self) return;
        ShowAlert(saved ? "클라우드 저장에 성공했습니다."
                        : "클라우드 저장에 실패했습니다.\n잠시 후 다시 시도해주세요.");
        GameSpeed::Get().End(GameSpeed::Cause::AccountDialog);
        Frame().ShowLoading(false);
    });
}

void Ctr_Setting::BtnClick_DeleteAccount() {
    Frame().DialogCtr->ShowDelAccount();
}

void Ctr_Setting::BtnClick_PurchaseFailed() {
    const VL_AppHelper& helper = VL_AppHelper::Instance();
    if (helper.List_PendingPurchaseComplete.empty() || !Device::Current().online) return;
    const std::string productId = helper.List_PendingPurchaseComplete.front();
    if (!helper.Dic_PurchaseProduct.contains(productId))
        return ShowAlert("영수증 정보가 존재하지 않습니다.\n[문의하기]를 통해 문의해주세요.");
    GrantAgain(productId);
    Obj_BtnPurchaseFailed->SetActive(false);
    CallLater("CheckPurchaseFailBtn", 1, [this] { CheckPurchaseFailBtn(); });
}

// The product is copied, since confirming it takes it out of the list it was found in.
void Ctr_Setting::GrantAgain(const std::string& productId) {
    const StoreProduct product = VL_AppHelper::Instance().Dic_PurchaseProduct.at(productId);
    if (productId == kAdFreeProduct) return GrantAdFree(product);
    const auto grant =
        std::ranges::find_if(kShopGrants, [&productId](const auto& row) { return productId == row.first; });
    if (grant != std::end(kShopGrants)) (Frame().MenuShopCtr->*grant->second)(product);
}

void Ctr_Setting::CheckPurchaseFailBtn() {
    Obj_BtnPurchaseFailed->SetActive(!VL_AppHelper::Instance().List_PendingPurchaseComplete.empty());
}

#include "services/VL_AppHelper_Setting.h"

#include "engine/core/Files.h"
#include "engine/data/Json.h"

namespace {
std::vector<std::string> Texts(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& item : list.Items()) texts.push_back(item.String());
    return texts;
}
}  // namespace

std::optional<VL_AppHelper_Setting> VL_AppHelper_Setting::Load() {
    const Json asset = Json::Parse(ReadAsset("settings/VL_AppHelper_Settings.json").value_or("")).value_or(Json());
    if (!asset.IsObject()) return std::nullopt;

    VL_AppHelper_Setting settings{
        .PackageName = asset["PackageName"].String(),
        .AppVersionCode = asset["AppVersionCode"].Int(),
        .UseLocalPush = asset["UseLocalPush"].Bool(),
        .AdMediation_SDK_Key = asset["AdMediation_SDK_Key"].String(),
        .AD_ID_AOS_Reward = Texts(asset["AD_ID_AOS_Reward"]),
        .AD_ID_iOS_Reward = Texts(asset["AD_ID_iOS_Reward"]),
        .AD_ID_AOS_Interstitial = asset["AD_ID_AOS_Interstitial"].String(),
        .AD_ID_iOS_Interstitial = asset["AD_ID_iOS_Interstitial"].String(),
        .AD_ID_AOS_Banner = asset["AD_ID_AOS_Banner"].String(),
        .AD_ID_iOS_Banner = asset["AD_ID_iOS_Banner"].String(),
        .AD_Banner_Pos = asset["AD_Banner_Pos"].String() == "Top" ? BannerPos::Top : BannerPos::Bottom,
        .AppleLogin = asset["AppleLogin"].Bool(),
        .WebClientID = asset["WebClientID"].String(),
        .ClientId = asset["ClientId"].String(),
        .ClientSecret = asset["ClientSecret"].String(),
        .Url_Identity = asset["Url_Identity"].String(),
        .Url_DB = asset["Url_DB"].String(),
        .UseOffline_LocalSaveDB = asset["UseOffline_LocalSaveDB"].Bool(),
        .Url_Api = asset["Url_Api"].String(),
        .Support_Mail = asset["Support_Mail"].String(),
    };
    for (const Json& entry : asset["Default_Remote_Config"].Items())
        settings.Default_Remote_Config.push_back({entry["key"].String(), entry["val"].String()});
    return settings;
}

std::optional<OperatorAccount> OperatorAccount::Load() {
    const Json asset = Json::Parse(ReadAsset("settings/operator.json").value_or("")).value_or(Json());
    OperatorAccount account{asset["Operator_Mail"].String(), asset["Operator_Password"].String()};
    if (account.mail.empty() || account.password.empty()) return std::nullopt;
    return account;
}

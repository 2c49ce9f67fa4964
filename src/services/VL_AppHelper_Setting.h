// The settings asset of the platform services: the build's package id, ad units, client ids and addresses.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct VL_AppHelper_Setting {
    enum class BannerPos { Top, Bottom };
    struct RemoteConfigData {
        std::string key, val;
    };

    // Reads the packaged asset "VL_AppHelper_Settings"; none when it is missing or is something else.
    static std::optional<VL_AppHelper_Setting> Load();

    std::string PackageName;  // The services refuse to start without it.
    int AppVersionCode = 0;
    bool UseLocalPush = false;

    std::string AdMediation_SDK_Key;
    std::vector<std::string> AD_ID_AOS_Reward, AD_ID_iOS_Reward;
    std::string AD_ID_AOS_Interstitial, AD_ID_iOS_Interstitial;
    std::string AD_ID_AOS_Banner, AD_ID_iOS_Banner;
    BannerPos AD_Banner_Pos = BannerPos::Bottom;

    bool AppleLogin = false;  // Sets up sign-in even without a Google client id.
    std::string WebClientID;
    std::string ClientId, ClientSecret;  // For the Google code exchange. Never logged.
    std::string Url_Identity;            // The host of the token endpoint.

    std::vector<RemoteConfigData> Default_Remote_Config;
    std::string Url_DB;  // Empty turns the cloud database off.
    bool UseOffline_LocalSaveDB = false;
    std::string Url_Api;  // The host of the country look-up.
    std::string Support_Mail;
};

// The account with which the operators' tools trim the shared boards. Only an operator build packs it, so the
// player's build has none. Never logged or shown.
struct OperatorAccount {
    // Reads the packaged asset "operator"; none when it is missing or lacks either member.
    static std::optional<OperatorAccount> Load();

    std::string mail, password;
};

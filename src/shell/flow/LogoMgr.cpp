/*
 * One task leads from the title to the game: it waits for the loaded player, then for the privacy
 * agreement, then for open dialogs and a required update. The agreement button and the task meet
 * only through the panel's active state.
 */
#include "shell/flow/LogoMgr.h"

#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "playerdata/Addresses.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/SceneLinks.h"
#include "shell/AudioMgr.h"
#include "shell/flow/VersionText.h"

namespace {

namespace prefs = AppDefines::constPrefKeys;

constexpr double kLeastLogoSeconds = 3;

}  // namespace

void LogoMgr::OnFirstRun() {
    lbl_ver->SetText(VersionText());
    StartTask("CheckLoadGame", CheckLoadGame());
}

Task LogoMgr::CheckLoadGame() {
    const FrameTime& time = Engine::Current().time;
    const double startLoadTime = time.real;
    co_await Until([] { return AppData().LoadComplete; });
    // Loading counts towards the minimum: after 1.2 seconds of it 1.8 remain, after 4 there is no
    // wait.
    const double remainder = kLeastLogoSeconds - (time.real - startLoadTime);
    if (remainder > 0) co_await Seconds(static_cast<float>(remainder));

    if (Preferences().GetInt(prefs::AgreePrivacy) == 0) {
        Obj_PanAgree->SetActive(true);
        // BtnClick_AgreePrivacy ends this wait by hiding the panel, after it has stored the
        // answer.
        co_await While([this] { return Obj_PanAgree->IsActive(); });
    }
    AppData().SendGameEvent("AppOpenLoading");
    // A missing preference reads as 1, so sound stays on until it has been turned off.
    if (Preferences().GetInt(prefs::SFX, 1) <= 0) AudioMgr::Instance().SetMute(true);

    co_await While([] { return IsSystemDialogOpen() || AppData().mustUpdate; });
    Engine::Current().LoadScene(AppDefines::constSceneName::Game);
}

void LogoMgr::BtnClick_AgreePrivacy() {
    AudioMgr::Instance().PlayClickSFX();
    Preferences().SetInt(prefs::AgreePrivacy, 1);
    Obj_PanAgree->SetActive(false);
}

void LogoMgr::BtnClick_ShowPrivacy() {
    AudioMgr::Instance().PlayClickSFX();
    const Device& device = Device::Current();
    const char* koreanPage = device.IsAndroid() ? "privacy_ko_android" : "privacy_ko";
    OpenPage(device.language == SystemLanguage::Korean ? koreanPage : "privacy_en");
}

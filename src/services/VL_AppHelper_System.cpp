// Leaving the app, the support mail, and plain files in the data folder.
#include <stdexcept>

#include "engine/data/Json.h"
#include "platform/Device.h"
#include "playerdata/AppUtil.h"
#include "services/VL_AppHelper.h"

namespace {
// Saving and loading share this one layout name.
constexpr const char* AnyJsonLayout = "Json";
}

// Preferences are written whenever they change, so saving them leaves nothing to do but the grace period.
void VL_AppHelper::AppQuitForced(bool savePreferences) {
    // Off mobile the call does nothing. The flag itself saves nothing here; it chooses between
    // ending the process at once and ending it 0.4 seconds later.
    if (!Device::Current().IsMobile()) return;
    if (!savePreferences) return AppQuit_ProcessKill();
    CallLater("AppQuit_ProcessKill", 0.4f, [this] { AppQuit_ProcessKill(); });
}

void VL_AppHelper::AppQuit_ProcessKill() {
    Device::Current().EndProcess();
}

void VL_AppHelper::HomeButtonClick_AOS(bool isQuitApp) {
    // Set before the move, so that code run by the move to the background already sees it.
    isQuitAppRestartState = isQuitApp;
    Device::Current().MoveToBackground();
}

// Nothing here catches the exception; a caller that caught it would defeat the test.
void VL_AppHelper::TestThrowUncaughtException() {
    throw std::logic_error("This exception tests the crash reports");
}

void VL_AppHelper::Send_MailCS(const std::string& gameTitle, const std::string& uid, const std::string& appVer) {
    const Device& device = Device::Current();
    // The arguments fill the placeholders in order, so the version comes before the user id,
    // unlike in the parameter list. The text is left unescaped, since OpenSupportMail escapes it.
    const std::string body = fmt::format(
        "※ If you edit the title and Device Info, the feedback on inquiries can be delayed.\n\n"
        "You must fill out the blank.\nA.E - mail: \nB. What can I do for you?: \n\n"
        "(If the inquiry is related to a payment item, please fill out the information below.)\n"
        "C.Purchased Product: \nD.Purchased Date: \nE.Payment E-mail: \n\n"
        "*Device Info.\n-model: {}\n-os: {}\n-vn: {}\n-UserID: {}\n-VL_GID: {}\n",
        device.Model(), device.OperatingSystem(), appVer, uid, VL_UserID);
    // A title of "Game" and a uid of "42" give the subject "[Game] 42".
    OpenSupportMail(fmt::format("[{}] {}", gameTitle, uid), body);
}

std::string VL_AppHelper::EscapeURL(const std::string& url) {
    return PercentEncode(url);
}

// Subject and body are escaped separately, before they join the address: a raw & in either would
// start a new mailto field and cut the text short.
void VL_AppHelper::OpenSupportMail(const std::string& subject, const std::string& body) const {
    Device::Current().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", Settings.value().Support_Mail,
                                          EscapeURL(subject), EscapeURL(body)));
}

bool VL_AppHelper::ExistBinaryFile(const std::string& filePath) const {
    return AppUtil::ExistBinaryFile(filePath);
}

// Stores the JSON as text under the shared layout name, which LoadBinaryData reads back.
void VL_AppHelper::SaveBinaryFile(const Json& dataObj, const std::string& filePath) {
    AppUtil::SaveBinaryPayload(AnyJsonLayout, dataObj.Dump(), filePath);
}

Json VL_AppHelper::LoadBinaryData(const std::string& path) const {
    // Text that does not parse yields a default Json, so the caller gets a value and no sign of
    // the failure.
    return Json::Parse(AppUtil::LoadBinaryPayload(AnyJsonLayout, path)).value_or(Json());
}

void VL_AppHelper::DeleteBinaryFile(const std::string& path) {
    AppUtil::DeleteBinaryFile(path);
}

void VL_AppHelper::SaveFilePersistentDataPath(const std::string& fileBytes, const std::string& fileName) {
    AppUtil::SaveFilePersistentDataPath(fileBytes, fileName);
}

void VL_AppHelper::DeletePersistentDataPathFile(const std::string& fileName) {
    AppUtil::DeletePersistentDataPathFile(fileName);
}

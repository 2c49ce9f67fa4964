#include "screens/system/Ctr_DevPopup.h"

#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "services/VL_AppHelper.h"
#include "shell/flow/VersionText.h"
#include "shell/localization/Localize.h"

namespace {
constexpr float kPressWindowSeconds = 0.7f;
}  // namespace

void Ctr_DevPopup::OnCreated() {
    lbl_log->SetPlainText("");
    listener_.emplace([this](LogLevel level, std::string_view message) { Hear(level, message); });
}

void Ctr_DevPopup::OnFirstRun() {
    isStart = true;
}

void Ctr_DevPopup::OnDestroyed() {
    listener_.reset();
}

// A listener may not log, and may be called in the middle of anything: the label catches up at the next frame.
void Ctr_DevPopup::Hear(LogLevel level, std::string_view message) {
    if (level != LogLevel::Error && level != LogLevel::Exception) return;
    // The engine reports the stack of neither, so the place for it stays empty.
    log_ += fmt::format("{}\n==> \n\n", message);
    logChanged_ = true;
}

void Ctr_DevPopup::AddLog(std::string_view line) {
    log_ += line;
    logChanged_ = true;
}

void Ctr_DevPopup::OnFrame() {
    if (!logChanged_) return;
    logChanged_ = false;
    lbl_log->SetPlainText(log_);
}

void Ctr_DevPopup::OnPointDown() {
    if (isTouchBtn) {
        ++cnt_touch;
        return;
    }
    isTouchBtn = true;
    cnt_touch = 0;
    StartTask("RT_CountPresses", RT_CountPresses());
}

Task Ctr_DevPopup::RT_CountPresses() {
    co_await RealSeconds(kPressWindowSeconds);
    if (cnt_touch > 2) {
        Obj_PanLog->SetActive(true);
        Refresh_Info();
    }
    isTouchBtn = false;
    cnt_touch = 0;
}

void Ctr_DevPopup::Refresh_Info() {
    const std::string uid = AppData().LoadComplete ? Player().uid : "";
    const auto& settings = VL_AppHelper::Instance().Settings;
    lbl_info->SetPlainText(VersionText(settings ? settings->AppVersionCode : 0) + "\n" + uid);
}

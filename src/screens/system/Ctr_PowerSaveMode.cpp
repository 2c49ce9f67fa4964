/*
 * Runs the screen as one looping task beside the slider's press handlers. Showing it records the
 * gold and kill totals, and each redraw prints the difference from them. The task mutes and slows
 * the game, redraws once a second on the real clock, and leaves its loop when it finds the slider
 * at its end. The handlers add a second speed cause while a press lasts.
 */
#include "screens/system/Ctr_PowerSaveMode.h"

#include <fmt/format.h>

#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "shell/AudioMgr.h"
#include "shell/GameSpeed.h"
#include "tables/TableDataMgr.h"

namespace {

using Cause = GameSpeed::Cause;

constexpr float RefreshSeconds = 1;

}  // namespace

void Ctr_PowerSaveMode::OnShown() {
    // An earlier refresh that still runs must not go on beside the new one, as its last step would
    // hide the screen.
    StopTask("RT_Refresh");
    slider_unlock->SetValue(0);
    CheckOn_Gold.Number(Player().Gold.Number());
    CheckOn_Hunt.Number(Player().Acc_KillMob.Number());
    RefreshUI();
    StartTask("RT_Refresh", RT_Refresh());
}

void Ctr_PowerSaveMode::RefreshUI() {
    ShowBattery();
    const DateTime local = LocalNow();
    const DateTime::Civil time = local.ToCivil();
    lbl_date->SetText(local.DateText());
    lbl_time->SetText(fmt::format("{:02} : {:02}", time.hour, time.minute));
    lbl_gold->SetText(TableDataMgr::Get3NumDisplayString(Player().Gold.Number() - CheckOn_Gold.Number()));
    lbl_hunt->SetText(TableDataMgr::Get3NumDisplayString(Player().Acc_KillMob.Number() - CheckOn_Hunt.Number()));
}

// A device that can't tell its level shows an empty gauge and no figure.
void Ctr_PowerSaveMode::ShowBattery() {
    const Device& device = Device::Current();
    // Off a phone the level counts as full, so the gauge shows 100%; a phone's level of 0.5 shows
    // 50%.
    const std::optional<float> level = device.IsMobile() ? device.BatteryLevel() : std::optional(1.f);
    img_battery->fill = level.value_or(0);
    lbl_battery->SetText(level ? fmt::format("{}%", Nearest<int>(*level * 100)) : std::string("-"));
}

bool Ctr_PowerSaveMode::IsSliding() const {
    return IsLive() && slider_unlock->Value() < 1;
}

Task Ctr_PowerSaveMode::RT_Refresh() {
    AudioMgr::Instance().SetMute(true);
    GameSpeed::Get().Begin(Cause::PowerSave);
    while (slider_unlock->Value() < 1) {
        co_await RealSeconds(RefreshSeconds);
        RefreshUI();
    }
    Unlock();
    co_await RealSeconds(0.1f);
    ReleaseUnusedMemory();
    SetActive(false);
}

// The game's speed comes back at once; the slider's frame rate stays until the screen goes.
void Ctr_PowerSaveMode::Unlock() {
    // The sounds come back only if the player has them switched on; an unset preference counts as
    // on.
    if (Preferences().GetInt(AppDefines::constPrefKeys::SFX, 1) > 0) AudioMgr::Instance().SetMute(false);
    GameSpeed::Get().End(Cause::PowerSave);
}

// However the screen goes away, its speed and its frame rate go with it.
void Ctr_PowerSaveMode::OnDisabled() {
    GameSpeed::Get().End(Cause::PowerSaveSliding);
    GameSpeed::Get().End(Cause::PowerSave);
}

void Ctr_PowerSaveMode::OnPointDown_Slider() {
    if (IsSliding()) GameSpeed::Get().Begin(Cause::PowerSaveSliding);
}

void Ctr_PowerSaveMode::OnPointUp_Slider() {
    // At its end the slider keeps its value, so the refresh loop, which looks once a second, still
    // finds it there and unlocks.
    if (!IsSliding()) return;
    slider_unlock->SetValue(0);
    GameSpeed::Get().End(Cause::PowerSaveSliding);
}

/*
 * Slows the game down, mutes it and shows what the player has gained since the screen opened,
 * until the slider is pulled to its end. OnShown notes the starting totals and starts RT_Refresh,
 * which updates the figures each second and leaves through Unlock. The slider's handlers lift the
 * slowdown while it is held. All of them take the speed from `frozen_` and `isFF_Time`, which
 * RT_Refresh sets on entry.
 */
#include "services/Ctr_PowerSaveMode.h"

#include <fmt/format.h>

#include "battle/Boosts.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "shell/AudioMgr.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr float RefreshSeconds = 1;
constexpr int UnlockedFrameRateAndroid = 60;
constexpr int UnlockedFrameRateElsewhere = 50;

void SetFrameRate(int rate) {
    Engine::Current().frameRate = rate;
}

}  // namespace

void Ctr_PowerSaveMode::OnShown() {
    StopTask("RT_Refresh");
    // Has to precede RT_Refresh, whose loop would end at once on a slider still at 1.
    slider_unlock->SetValue(0);
    SetFrameRate(SlowFrameRate);
    isFF_Time = false;
    // RefreshUI shows the difference from these: 1000 gold now and 1500 later reads as 500.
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
    lbl_gold->SetText(TableDataMgr::Get3NumDisplyString(Player().Gold.Number() - CheckOn_Gold.Number()));
    lbl_hunt->SetText(TableDataMgr::Get3NumDisplyString(Player().Acc_KillMob.Number() - CheckOn_Hunt.Number()));
}

// A device that can't tell its level shows an empty gauge and no figure.
void Ctr_PowerSaveMode::ShowBattery() {
    const Device& device = Device::Current();
    // Devices that are not mobile count as full and show 100%.
    const std::optional<float> level = device.IsMobile() ? device.BatteryLevel() : std::optional(1.f);
    img_battery->fill = level.value_or(0);
    lbl_battery->SetText(level ? fmt::format("{}%", Nearest<int>(*level * 100)) : std::string("-"));
}

bool Ctr_PowerSaveMode::IsFastPlayRunning() const {
    return UtcNow().SecondsSince(fastPlayStart_) < Common().bless_time;
}

// False at the slider's end, so letting go there does not put it back to 0 before RT_Refresh has
// seen the 1.
bool Ctr_PowerSaveMode::IsSliding() const {
    return IsLive() && slider_unlock->Value() < 1;
}

float Ctr_PowerSaveMode::SlowScale() const {
    if (frozen_) return 0;
    return isFF_Time ? FastPlayTimeScale : SlowTimeScale;
}

Task Ctr_PowerSaveMode::RT_Refresh() {
    AudioMgr::Instance().SetMute(true);
    fastPlayStart_ = DateTime::ParseOrLongAgo(Player().LastViewAD_FastForward);
    // Both flags read the speed from before this screen, so they come ahead of SetTimeScale.
    frozen_ = TimeScale() == 0;
    isFF_Time = TimeScale() > 1;
    SetTimeScale(SlowScale());

    while (slider_unlock->Value() < 1) {
        co_await RealSeconds(RefreshSeconds);
        if (isFF_Time && !IsFastPlayRunning()) isFF_Time = false;
        // Again each second, as the frame's own check puts the speed back to normal when fast play ends.
        if (!slider_unlock->IsPressed()) SetTimeScale(SlowScale());
        RefreshUI();
    }
    Unlock();
    co_await RealSeconds(0.1f);
    ReleaseUnusedMemory();
    SetFrameRate(Device::Current().IsAndroid() ? UnlockedFrameRateAndroid : UnlockedFrameRateElsewhere);
    SetActive(false);
}

void Ctr_PowerSaveMode::Unlock() {
    if (Preferences().GetInt(AppDefines::constPrefKeys::SFX, 1) > 0) AudioMgr::Instance().SetMute(false);
    if (frozen_) return SetTimeScale(0);
    // Asks the clock again, since fast play may have run out since the last refresh.
    SetTimeScale(IsFastPlayRunning() ? FastPlayTimeScale : 1);
}

void Ctr_PowerSaveMode::OnPointDown_Slider() {
    if (!IsSliding()) return;
    // A game that was frozen on entry stays frozen while the slider is held.
    if (!frozen_) SetTimeScale(1);
    SetFrameRate(SlidingFrameRate);
}

void Ctr_PowerSaveMode::OnPointUp_Slider() {
    if (!IsSliding()) return;
    slider_unlock->SetValue(0);
    SetTimeScale(SlowScale());
    SetFrameRate(SlowFrameRate);
}

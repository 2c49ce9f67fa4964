/*
 * Builds analytics events and hands them to the platform's analytics. StartAnalytics has to run
 * first: it fills the user id and the day count that Send puts at the front of each event, and an
 * event sent earlier would carry an empty id and day 0.
 */
#include "playerdata/GameEvents.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "playerdata/AppDefines.h"
#include "tables/BuildSettings.h"

namespace {

std::string PropertyName(const AnalyticsValue& key) {
    std::string name = std::visit([](const auto& value) { return fmt::format("{}", value); }, key);
    std::ranges::replace(name, ' ', '_');
    return name;
}

}  // namespace

void GameEvents::StartAnalytics() {
    ev_uuid = Preferences().KeepFirst(AppDefines::constPrefKeys::DEVICE_DUID, Device::Current().uniqueId);
    const DateTime today = LocalNow().Date();
    const std::string installDay = Preferences().KeepFirst(AppDefines::constPrefKeys::InstallDate, today.Text());
    // Counted in local calendar days, once per start: installed late on 2026-01-05, a start early
    // the next day gives 1. An install day that doesn't parse counts as today, which gives 0.
    dayFromInstall = today.CalendarDaysSince(DateTime::Parse(installDay).value_or(today));
    Platform::Current().analytics.Start(BuildSettings::Get().analytics_key);
}

void GameEvents::SendGameEvent(const std::string& evName, const std::string& key, const AnalyticsValue& value) const {
    Send(evName, key.empty() ? AnalyticsProperties{} : AnalyticsProperties{{key, value}});
}

void GameEvents::SendGameEvent(const std::string& evName, const std::vector<AnalyticsValue>& keysAndValues) const {
    // An even size keeps keysAndValues[i + 1] inside the list.
    if (keysAndValues.empty() || keysAndValues.size() % 2 != 0) return;
    AnalyticsProperties own;
    for (size_t i = 0; i < keysAndValues.size(); i += 2) {
        own.emplace_back(PropertyName(keysAndValues[i]), keysAndValues[i + 1]);
    }
    Send(evName, own);
}

void GameEvents::Send(const std::string& evName, const AnalyticsProperties& own) const {
    if (evName.empty()) return;
    AnalyticsProperties properties = {{"user_id", ev_uuid}, {"day_since_install", dayFromInstall}};
    properties.insert(properties.end(), own.begin(), own.end());
    Platform::Current().analytics.Send(evName, properties);
}

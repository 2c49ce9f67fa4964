// Events and user properties for the two analytics services. The cloud's takes no blanks in names, and only texts and
// numbers as values.
#include <charconv>

#include "platform/Platform.h"
#include "services/VL_AppHelper.h"

namespace {
constexpr double ClockOffsetSeconds = -8 * 60 * 60;
constexpr double TrustedDriftSeconds = 30;

std::string WithoutBlanks(std::string name) {
    std::ranges::replace(name, ' ', '_');
    return name;
}

std::string TextOf(const AnalyticsValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

std::optional<double> NumberIn(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}
}  // namespace

DateTime VL_AppHelper::TimeData::now() const {
    if (!isServerTime) return UtcNow().PlusSeconds(ClockOffsetSeconds);
    return check_server_time.PlusSeconds(Engine::Current().time.real - setSinceTime);
}

void VL_AppHelper::TimeData::SetServerTime(const std::string& timeStr) {
    const std::optional<double> seconds = NumberIn(timeStr);
    if (!seconds) return;
    const DateTime told = DateTime::FromUnixMillis(0).PlusSeconds(*seconds);
    const bool deviceAgrees = std::abs(UtcNow().SecondsSince(told)) < TrustedDriftSeconds;
    check_server_time = (deviceAgrees ? UtcNow() : told).PlusSeconds(ClockOffsetSeconds);
    setSinceTime = Engine::Current().time.real;
    isServerTime = true;
}

void VL_AppHelper::LogSetUserID(const std::string& uid) {
    Analytics_SetUserId(uid);
    Platform::Current().analytics.SetUserId(uid);
}

void VL_AppHelper::LogSetUserProperty(const std::string& property, const AnalyticsValue& val) {
    Analytics_SetUserProperty(property, TextOf(val));
    Platform::Current().analytics.SetUserProperty(property, val);
}

void VL_AppHelper::LogEvent(const std::string& ev) {
    SendToBothServices(ev, {});
}

void VL_AppHelper::LogEvent(const std::string& ev, const std::string& key, const std::string& val) {
    SendToBothServices(ev, {{key, val}});
}

void VL_AppHelper::LogEvent(const std::string& ev, const std::vector<AnalyticsValue>& params) {
    if (params.empty() || params.size() % 2 != 0) return;
    AnalyticsProperties own;
    for (size_t i = 0; i < params.size(); i += 2) own.emplace_back(WithoutBlanks(TextOf(params[i])), params[i + 1]);
    SendToBothServices(ev, own);
}

void VL_AppHelper::SendToBothServices(const std::string& ev, const AnalyticsProperties& own) {
    AnalyticsProperties properties{{"user_id", ev_uuid},
                                   {"reg_date", Time_PST.now().Text()},
                                   {"date_flag", Time_PST.isServerTime ? "Online" : "Offline"},
                                   {"day_since_install", std::int64_t{dayFromInstall}}};
    properties.insert(properties.end(), own.begin(), own.end());
    Analytics_LogEvent(ev, properties);
    Platform::Current().analytics.Send(ev, properties);
}

void VL_AppHelper::SendEventPurchase(const std::string& usd) {
    Analytics_LogEventPurchase(usd);
}

void VL_AppHelper::Analytics_SetUserId(const std::string& uid) {
    if (cloudServicesInitialized && !uid.empty()) Platform::Current().cloudAnalytics.SetUserId(uid);
}

void VL_AppHelper::Analytics_SetUserProperty(const std::string& property, const std::string& value) {
    if (cloudServicesInitialized && !property.empty() && !value.empty())
        Platform::Current().cloudAnalytics.SetUserProperty(property, value);
}

void VL_AppHelper::Analytics_LogEvent(const std::string& eventName, const AnalyticsProperties& parameters) {
    if (!cloudServicesInitialized || eventName.empty()) return;
    AnalyticsProperties accepted;
    for (const auto& [name, value] : parameters)
        accepted.emplace_back(WithoutBlanks(name), std::holds_alternative<bool>(value) ? TextOf(value) : value);
    Platform::Current().cloudAnalytics.Send(WithoutBlanks(eventName), accepted);
}

void VL_AppHelper::Analytics_LogEvent(const std::string& eventName, const std::string& paramKey,
                                      const AnalyticsValue& value) {
    Analytics_LogEvent(eventName, paramKey.empty() ? AnalyticsProperties() : AnalyticsProperties{{paramKey, value}});
}

void VL_AppHelper::Analytics_LogEventPurchase(const std::string& usdPrice) {
    const double price = NumberIn(usdPrice).value_or(0);
    if (price > 0) Analytics_LogEvent("purchase", {{"price", price}, {"currency", "USD"}});
}

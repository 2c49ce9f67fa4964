/*
 * Turns a service's text name into its enumerator by position, and keeps the set of services told
 * to fail.
 */
#include "platform/local/Faults.h"

#include <algorithm>

std::optional<Service> ServiceNamed(std::string_view name) {
    constexpr std::string_view Names[] = {"cloud",          "accounts",        "database",      "database_read",
                                          "database_write", "database_remove", "remote_config", "signin",
                                          "token",          "store",           "ads",           "ad_display",
                                          "analytics",      "notifications",   "vibration",     "webview"};
    // Only the count is checked here; the order must follow the enum, since the index becomes the
    // value: "database_read" at index 3 gives DatabaseRead.
    static_assert(std::size(Names) == static_cast<size_t>(Service::WebView) + 1);
    const auto found = std::ranges::find(Names, name);
    if (found == std::end(Names)) return std::nullopt;
    return static_cast<Service>(found - Names);
}

void Faults::Set(Service service, bool failing) {
    if (failing) {
        failing_.insert(service);
    } else {
        failing_.erase(service);
    }
}

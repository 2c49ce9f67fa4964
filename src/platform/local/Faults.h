// Which of the local services have been told to fail, so that every failure path of the game can be tried.
#pragma once

#include <optional>
#include <set>
#include <string_view>

enum class Service {
    Cloud,  // The whole back end: its start-up check, accounts, database and remote configuration.
    Accounts,
    Database,
    DatabaseRead,
    DatabaseWrite,
    DatabaseRemove,
    RemoteConfig,
    SignIn,
    Token,
    Store,
    Ads,
    AdDisplay,
    Analytics,
    Notifications,
    Vibration,
    WebView,
};

// The enumerator's name in snake case, such as "database_read".
std::optional<Service> ServiceNamed(std::string_view name);

class Faults {
public:
    void Set(Service service, bool failing);
    bool Has(Service service) const { return failing_.contains(service); }

private:
    std::set<Service> failing_;
};

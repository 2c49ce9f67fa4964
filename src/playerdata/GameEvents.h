// The analytics events of a data manager. Each carries who the user is and how many days ago the game was installed.
#pragma once

#include <string>
#include <vector>

#include "platform/Analytics.h"

class GameEvents {
public:
    void SendGameEvent(const std::string& evName, const std::string& key = {}, const AnalyticsValue& value = {}) const;
    // Keys and values in turn. An empty or odd list sends nothing.
    void SendGameEvent(const std::string& evName, const std::vector<AnalyticsValue>& keysAndValues) const;

    std::string ev_uuid;
    int dayFromInstall = 0;

protected:
    // Also records the user id and the install date, the first time.
    void StartAnalytics();

private:
    void Send(const std::string& evName, const AnalyticsProperties& own) const;
};

// An analytics service: named events with typed properties, and properties of the user.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<std::string, std::int64_t, double, bool>;
using AnalyticsProperties = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    virtual ~Analytics() = default;

    // Turns collection on; whatever is sent before that is dropped.
    virtual void Start(const std::string& apiKey) = 0;
    virtual void SetSessionTimeout(int seconds) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const AnalyticsValue& value) = 0;
    virtual void Send(const std::string& event, const AnalyticsProperties& properties) = 0;
};

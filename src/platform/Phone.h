// What only a phone has: local notifications, a vibrator and embedded web views.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id, name, description;
    std::string groupId, groupName;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title, text;
    std::string fireTime;  // Local time, as "2026-01-05 09:00:00".
    std::string largeIcon;
    bool showInForeground = false;
};

enum class NotificationPermission { NotRequested, Allowed, Denied, DeniedForGood, RequestPending, Blocked };

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() const = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
};

class Vibrator {
public:
    static constexpr int DefaultStrength = -1;

    virtual ~Vibrator() = default;

    virtual void Buzz(std::int64_t milliseconds) = 0;
    // Needs Android's API level 26. Strengths go from 1 to 255.
    virtual void OneShot(std::int64_t milliseconds, int strength) = 0;
    // Needs Android's API level 29.
    virtual void Predefined(int effectId) = 0;
    // Alternating pauses and buzzes in milliseconds, repeated from the given index; -1 plays them once.
    virtual void Pattern(std::span<const std::int64_t> milliseconds, int repeatFrom) = 0;
    virtual void Cancel() = 0;
};

// Closes when destroyed.
class WebView {
public:
    virtual ~WebView() = default;

    // In pixels.
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void SetVisible(bool visible) = 0;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    // None when the device cannot make one. `onMessage` hears what the page's scripts send.
    virtual std::unique_ptr<WebView> Create(bool transparent, std::function<void(const std::string&)> onMessage) = 0;
};

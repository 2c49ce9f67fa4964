// The services whose whole effect lies outside the game. Here each writes what it was asked to a journal of JSON
// lines in the data folder, and drops it while it is told to fail.
#pragma once

#include "platform/Analytics.h"
#include "platform/Phone.h"
#include "platform/local/LocalContext.h"

// Records requests to analytics, notifications, vibration and web views through a small journal
// object that each service owns. It ties a journal name to the Service whose failure setting
// silences it, and looks that setting up at every call, so a change counts from the next request.
// It holds the context by reference and the name as a bare pointer, so both must outlive it.
class ServiceJournal {
public:
    ServiceJournal(const LocalContext& context, Service service, const char* name)
        : context_(context), service_(service), name_(name) {}

    bool IsFailing() const { return context_.faults.Has(service_); }
    void Note(std::initializer_list<Json::Member> entry) const;

private:
    const LocalContext& context_;
    Service service_;
    const char* name_;
};

// Instances can write to different journals, yet share Service::Analytics and so fail together.
class LocalAnalytics : public Analytics {
public:
    LocalAnalytics(const LocalContext& context, const char* journal) : journal_(context, Service::Analytics, journal) {}

    // Opens the gate that Note checks; the argument is ignored. A session timeout or user id set
    // earlier is lost.
    void Start(const std::string&) override { started_ = true; }
    void SetSessionTimeout(int seconds) override { Note({{"session_timeout", seconds}}); }
    void SetUserId(const std::string& id) override { Note({{"user_id", id}}); }
    void SetUserProperty(const std::string& name, const AnalyticsValue& value) override;
    void Send(const std::string& event, const AnalyticsProperties& properties) override;

private:
    // Puts the started_ check in front of the journal, so the methods here call this and not
    // journal_.Note.
    void Note(std::initializer_list<Json::Member> entry) const;

    ServiceJournal journal_;
    bool started_ = false;
};

class LocalNotifications : public Notifications {
public:
    explicit LocalNotifications(const LocalContext& context)
        : journal_(context, Service::Notifications, "notifications") {}

    void RegisterChannel(const NotificationChannel& channel) override;
    void RequestPermission() override;
    NotificationPermission Permission() const override { return permission_; }
    void Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override { journal_.Note({{"cancel_all", true}}); }

private:
    ServiceJournal journal_;
    // Changed only by RequestPermission: first to RequestPending, then to Allowed or Denied.
    NotificationPermission permission_ = NotificationPermission::NotRequested;
};

class LocalVibrator : public Vibrator {
public:
    explicit LocalVibrator(const LocalContext& context) : journal_(context, Service::Vibration, "vibration") {}

    void Buzz(std::int64_t milliseconds) override { journal_.Note({{"buzz", milliseconds}}); }
    void OneShot(std::int64_t milliseconds, int strength) override;
    void Predefined(int effectId) override { journal_.Note({{"predefined", effectId}}); }
    void Pattern(std::span<const std::int64_t> milliseconds, int repeatFrom) override;
    void Cancel() override { journal_.Note({{"cancel", true}}); }

private:
    ServiceJournal journal_;
};

class LocalWebViews : public WebViews {
public:
    explicit LocalWebViews(const LocalContext& context) : journal_(context, Service::WebView, "webview") {}

    std::unique_ptr<WebView> Create(bool transparent, std::function<void(const std::string&)> onMessage) override;

private:
    // Must stay in place while views exist, since they hold a reference to it.
    ServiceJournal journal_;
};

/*
 * Turns calls on analytics, notifications, vibration and web views into JSON entries, which
 * ServiceJournal passes to the shared context unless the service is failing. Analytics adds a gate
 * of its own, closed until Start. Permission requests and web view creation also consult the
 * failure setting for their outcome.
 */
#include "platform/local/JournalServices.h"

namespace {
// The generic lambda serves whichever type the variant holds, so each must be convertible to Json.
Json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

class LocalWebView : public WebView {
public:
    explicit LocalWebView(const ServiceJournal& journal) : journal_(journal) {}

    void SetMargins(int left, int top, int right, int bottom) override {
        journal_.Note({{"margins", Json::Array{left, top, right, bottom}}});
    }
    void Load(const std::string& url) override { journal_.Note({{"load", url}}); }
    void SetVisible(bool visible) override { journal_.Note({{"visible", visible}}); }

private:
    // Refers to the journal inside LocalWebViews, which must therefore outlive the views it makes.
    const ServiceJournal& journal_;
};
}  // namespace

void ServiceJournal::Note(std::initializer_list<Json::Member> entry) const {
    if (!IsFailing()) context_.Journal(name_, Json::Of(entry));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const AnalyticsValue& value) {
    Note({{"user_property", name}, {"value", ToJson(value)}});
}

void LocalAnalytics::Send(const std::string& event, const AnalyticsProperties& properties) {
    Json values = Json::EmptyObject();
    for (const auto& [name, value] : properties) values.Set(name, ToJson(value));
    Note({{"event", event}, {"properties", values}});
}

void LocalAnalytics::Note(std::initializer_list<Json::Member> entry) const {
    // What is sent before Start is dropped, not queued.
    if (started_) journal_.Note(entry);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    journal_.Note({{"channel", channel.id},
                   {"name", channel.name},
                   {"description", channel.description},
                   {"group", channel.groupId},
                   {"group_name", channel.groupName},
                   {"importance", static_cast<int>(channel.importance)}});
}

void LocalNotifications::RequestPermission() {
    permission_ = NotificationPermission::RequestPending;
    // The failure setting is read when the posted step runs, not at the request; until then
    // Permission gives RequestPending. The service must still be alive by then.
    Engine::Current().Post([this] {
        permission_ = journal_.IsFailing() ? NotificationPermission::Denied : NotificationPermission::Allowed;
    });
}

void LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    journal_.Note({{"fire_time", notification.fireTime},
                   {"title", notification.title},
                   {"text", notification.text},
                   {"channel", channelId},
                   {"large_icon", notification.largeIcon},
                   {"show_in_foreground", notification.showInForeground}});
}

void LocalVibrator::OneShot(std::int64_t milliseconds, int strength) {
    journal_.Note({{"one_shot", milliseconds}, {"strength", strength}});
}

void LocalVibrator::Pattern(std::span<const std::int64_t> milliseconds, int repeatFrom) {
    // The span is copied into the entry, so the caller's array is needed only during the call.
    journal_.Note({{"pattern", Json::Array(milliseconds.begin(), milliseconds.end())}, {"repeat", repeatFrom}});
}

std::unique_ptr<WebView> LocalWebViews::Create(bool transparent, std::function<void(const std::string&)>) {
    // A failing service gives no view at all, so callers must check for null. The message callback
    // is unnamed and never called.
    if (journal_.IsFailing()) return nullptr;
    journal_.Note({{"create", true}, {"transparent", transparent}});
    return std::make_unique<LocalWebView>(journal_);
}

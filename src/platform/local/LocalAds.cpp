/*
 * Plays an ad's life as posted events: Load marks a unit ready, Show uses it up and starts the
 * countdown, and Close ends it. One full-screen ad shows at a time, and listeners hear of each
 * step through Tell.
 */
#include "platform/local/LocalAds.h"

void LocalAds::Start(const std::string& key, std::function<void()> ready) {
    if (!key.empty()) Engine::Current().Post(std::move(ready));
}

void LocalAds::Listen(AdFormat format, std::function<void(AdEvent)> listener) {
    listeners_[format] = std::move(listener);
}

void LocalAds::Load(AdFormat format, const std::string& unit) {
    if (!context_.Reaches(Service::Ads)) return Tell(format, AdEvent::LoadFailed);
    // Posted ahead of the Loaded event, so that a listener can find the unit ready.
    Engine::Current().Post([this, unit] { loadedUnits_.insert(unit); });
    Tell(format, AdEvent::Loaded);
}

bool LocalAds::IsReady(const std::string& unit) const {
    return loadedUnits_.contains(unit) && context_.Reaches(Service::Ads);
}

void LocalAds::Show(AdFormat format, const std::string& unit) {
    // Spends the unit even if the display then fails, so it must be loaded again.
    const bool wasLoaded = loadedUnits_.erase(unit) > 0;
    if (!wasLoaded || showing_ || context_.faults.Has(Service::AdDisplay)) return Tell(format, AdEvent::DisplayFailed);
    showing_ = format;
    shownAt_ = Engine::Current().time.real;
    Tell(format, AdEvent::Displayed);
}

void LocalAds::CreateBanner(const std::string& unit, BannerPosition position) {
    context_.Journal("ads", Json::Of({{"banner", unit}, {"top", position == BannerPosition::TopCentre}}));
}

void LocalAds::ShowBanner(bool visible) {
    context_.Journal("ads", Json::Of({{"banner_visible", visible}}));
}

float LocalAds::SecondsLeft() const {
    // An ad shown at 100 s has 2 left at 103 s, and 0 from 105 s on.
    return std::max(0.f, AdSeconds - static_cast<float>(Engine::Current().time.real - shownAt_));
}

void LocalAds::Click() {
    if (showing_) Tell(*showing_, AdEvent::Clicked);
}

void LocalAds::Close() {
    if (!showing_) return;
    // Told before showing_ is cleared, and ahead of Hidden.
    if (showing_ == AdFormat::Rewarded && SecondsLeft() == 0) Tell(*showing_, AdEvent::RewardReceived);
    Tell(*std::exchange(showing_, std::nullopt), AdEvent::Hidden);
}

void LocalAds::Tell(AdFormat format, AdEvent event) {
    Engine::Current().Post([this, format, event] {
        // Looked up when the event runs; a format without a listener drops it.
        if (const auto& listener = listeners_[format]) listener(event);
    });
}

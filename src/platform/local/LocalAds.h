// Stands in for the ad service. A full-screen ad is a placeholder with a countdown on real time; closing a rewarded
// one before the end gives no reward. The banner is only noted in the "ads" journal.
#pragma once

#include <map>
#include <set>

#include "platform/Ads.h"
#include "platform/local/LocalContext.h"

class LocalAds : public Ads {
public:
    static constexpr float AdSeconds = 5;

    explicit LocalAds(const LocalContext& context) : context_(context) {}

    void Start(const std::string& key, std::function<void()> ready) override;
    void Listen(AdFormat format, std::function<void(AdEvent)> listener) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;
    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void ShowBanner(bool visible) override;

    // The ad's sheet.
    bool IsShowing() const { return showing_.has_value(); }
    float SecondsLeft() const;
    void Click();
    void Close();

private:
    void Tell(AdFormat format, AdEvent event);

    const LocalContext& context_;
    std::map<AdFormat, std::function<void(AdEvent)>> listeners_;
    std::set<std::string> loadedUnits_;
    std::optional<AdFormat> showing_;
    double shownAt_ = 0;
};

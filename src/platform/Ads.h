// The ad mediation service: full-screen ads that are loaded ahead and shown on request, and one banner.
#pragma once

#include <functional>
#include <string>

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class AdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, Hidden };
enum class BannerPosition { TopCentre, BottomCentre };

class Ads {
public:
    virtual ~Ads() = default;

    virtual void Start(const std::string& key, std::function<void()> ready) = 0;
    // One listener for each format, which hears of all its units.
    virtual void Listen(AdFormat format, std::function<void(AdEvent)> listener) = 0;
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    // Uses the loaded ad up.
    virtual void Show(AdFormat format, const std::string& unit) = 0;
    // The banner has no background of its own, and starts hidden.
    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void ShowBanner(bool visible) = 0;
};

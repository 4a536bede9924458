#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"

namespace sidestreet::platform {

enum class AdFormat { Interstitial, Rewarded, Banner, Rectangle };
enum class AdAnchor { TopCentre, CentreLeft };

/// In canvas units, from the top left of the screen to the top left of the ad.
struct AdLayout {
    float x = 0, y = 0, width = 0, height = 0;
};

struct AdImpression {
    std::string network;
    std::string unit;
    std::string format;
    double revenue = 0; // US dollars
};

/// What the network reports about the ads of one format.
struct AdEvents {
    Event<> loaded;
    Event<> load_failed;
    Event<> displayed;
    Event<> display_failed;
    Event<> hidden;
    Event<> reward_received;
    Event<const AdImpression&> revenue_paid;
};

/// The ad-mediation service. It serves one unit of each format.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void SetKey(std::string_view key) = 0;
    virtual void Start() = 0; // answered by `ready`

    // Full-screen and rewarded ads: showing one uses it up.
    virtual void Load(AdFormat format, std::string_view unit) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;

    // The banner and the rectangle: panels over the running game, created once.
    virtual void CreatePanel(AdFormat format, std::string_view unit, AdAnchor anchor) = 0;
    virtual void SetPanelVisible(AdFormat format, bool visible) = 0;
    virtual AdLayout PanelLayout(AdFormat format) const = 0;
    virtual void SetBannerWidth(float width) = 0;
    virtual void SetBannerBackground(Color color) = 0;

    AdEvents& Events(AdFormat format) { return events_[static_cast<std::size_t>(format)]; }

    Event<> ready;

private:
    std::array<AdEvents, 4> events_;
};

} // namespace sidestreet::platform

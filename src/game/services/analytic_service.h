#pragma once

#include <string_view>

namespace sidestreet::platform {
struct AdImpression;
}

namespace sidestreet::Services {

class AnalyticService {
public:
    /// Sends "ad_impression", the only event the game has.
    static void TrackAdRevenue(std::string_view adUnitIdentifier, const platform::AdImpression& impression);
};

} // namespace sidestreet::Services

/*
 * Turns the revenue report of one ad into an analytics event, writes its main figures to the log
 * and sends it through the platform's analytics.
 */
#include "game/services/analytic_service.h"

#include "engine/core/log.h"
#include "platform/ads/ad_network.h"
#include "platform/analytics/analytics.h"
#include "platform/build_settings.h"
#include "platform/platform.h"

namespace sidestreet::Services {

// The unit name comes from the impression; the first argument is not read.
void AnalyticService::TrackAdRevenue(std::string_view /*adUnitIdentifier*/, const platform::AdImpression& impression) {
    // A fixed label: the revenue goes out unconverted.
    constexpr const char* kCurrency = "USD";
    const platform::AnalyticsParameter parameters[] = {
        {"ad_platform", std::string(platform::kAdPlatformName)},
        {"ad_source", impression.network},
        {"ad_unit_name", impression.unit},
        {"ad_format", impression.format},
        {"value", impression.revenue},
        {"currency", kCurrency},
    };
    Log::Info("{}, {}, {}, {} {}", impression.network, impression.unit, impression.format, impression.revenue,
              kCurrency);
    platform::Platform::Current().analytics->Send("ad_impression", parameters);
}

} // namespace sidestreet::Services

#pragma once

#include <string_view>

/// What a build says about itself to the outside services. The house network checks none of it, so these are
/// placeholders of the right shape; a build for another network defines the macros, and no secret enters the tree.
#ifndef SIDESTREET_AD_PLATFORM
#define SIDESTREET_AD_PLATFORM "sidestreet_house"
#endif
#ifndef SIDESTREET_AD_KEY
#define SIDESTREET_AD_KEY "house_ads_need_no_key_0000000000000000000000000000000000000000000000000000000000000000"
#endif
#ifndef SIDESTREET_AD_UNITS
#define SIDESTREET_AD_UNITS "0000000000000a01", "0000000000000a02", "0000000000000a03", "0000000000000a04"
#endif

namespace sidestreet::platform {

struct AdUnits {
    std::string_view rewarded, interstitial, banner, rectangle;
};

inline constexpr std::string_view kAdPlatformName = SIDESTREET_AD_PLATFORM;
inline constexpr std::string_view kAdMediationKey = SIDESTREET_AD_KEY;
inline constexpr AdUnits kAdUnits{SIDESTREET_AD_UNITS};

} // namespace sidestreet::platform

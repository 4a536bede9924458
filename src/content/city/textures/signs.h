#pragma once

#include "engine/render/texture.h"

// One atlas of everything in the street that is there to be read.
namespace sidestreet::content::city {

constexpr int kBillboardCount = 8;
/// Twice as wide as high.
Area BillboardUv(int index);

enum class Banner {
    Hotel, // the first of `kHotelCount`
    Freight = 4,
    Fishery,
    Funfair,
    StreetRace,
    Chevrons,
    DriftZone,
    ToDowntown,
    ToOldQuarter,
    ToDocks,
    ToWaterfront,
    Shipping,
};
constexpr int kHotelCount = 4;
/// Eight times as wide as high.
Area BannerUv(Banner banner);

enum class Badge { Clock, Parking, Emblem }; // `kEmblemCount` shop emblems follow from the last
constexpr int kEmblemCount = 6;
/// Square.
Area BadgeUv(Badge badge);

template <class Sign>
constexpr Sign Nth(Sign first, int index) {
    return static_cast<Sign>(static_cast<int>(first) + index);
}

TextureRef PaintSigns();

} // namespace sidestreet::content::city

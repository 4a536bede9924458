#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"

// One atlas of the ground floors, each drawn about 12 m wide.
namespace sidestreet::content::city {

constexpr float kShopFrontWidth = 12; // m
constexpr float kShopFrontHeight = 4.6f;

enum class Premises { Shop, House, Lobby, LoadingBay };

struct ShopFront {
    Area uv;
    Color color;    // of its paintwork, for an awning to match
    float head = 0; // m: below this the windows and door stand back in the wall; 0 for a flat front
    Area reveal{};  // of the paintwork that lines the sides and head of that opening
};

ShopFront PickShopFront(Premises premises, Rng& rng);
TextureRef PaintShopFronts();

} // namespace sidestreet::content::city

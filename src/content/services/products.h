#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace sidestreet::content {

struct CoinPack {
    std::string_view id;
    std::string_view name;
    int coins;
};

inline constexpr std::array<CoinPack, 3> kCoinPacks{{
    {"coins_small", "POCKET CHANGE", 5'000},
    {"coins_medium", "PRIZE PURSE", 20'000},
    {"coins_large", "SPONSOR DEAL", 60'000},
}};

/// How the shop and the store's sheet present a product.
struct Product {
    std::string title;
    std::string description;
    Sprite picture;
    Color color;
};

/// An unknown product is shown under its identifier.
Product DescribeProduct(std::string_view id);

} // namespace sidestreet::content

/*
 * Turns a product's identifier into the title, description, picture and colour to show for it. The
 * identifier is compared with the coin packs, boxes, cars, fuel and ad removal, in that order, and
 * the first match is returned, so an identifier shared by two kinds would show as the earlier one.
 */
#include "content/services/products.h"

#include <fmt/core.h>

#include "content/art/goods_art.h"
#include "content/art/theme.h"
#include "content/cars/catalogue.h"
#include "content/cars/icons.h"
#include "engine/core/text_format.h"
#include "game/economy/iap.h"
#include "game/garage/economy/shop.h"
#include "game/services/ads_service.h"

namespace sidestreet::content {
namespace {

struct BoxText {
    BoxType type;
    const char* title;
    const char* description;
};

constexpr BoxText kBoxes[] = {
    {BoxType::Small, "SMALL BOX", "Three prizes: body parts and rims"},
    {BoxType::Medium, "MEDIUM BOX", "Three prizes: parts, rims and stage 2 upgrades"},
    {BoxType::Big, "BIG BOX", "Three prizes: rims, stage 3 and 4 upgrades, and cars"},
};

} // namespace

Product DescribeProduct(std::string_view id) {
    // Goes by index because the pack's position also picks its picture.
    for (int pack = 0; pack < std::ssize(kCoinPacks); ++pack) {
        if (id != kCoinPacks[pack].id) continue;
        return {FormatGrouped(kCoinPacks[pack].coins) + " C", "Coins for cars, parts and paint", goods::Coins(pack),
                theme::kGold};
    }
    for (const BoxText& box : kBoxes) {
        if (id == IAP::BoxProduct(box.type))
            return {box.title, box.description, goods::ClosedBox(box.type), goods::BoxColor(box.type)};
    }
    // A car is sold under its catalogue name, which serves as both identifier and title.
    for (const CarModel& car : Catalogue()) {
        if (id == car.name)
            return {std::string(id), fmt::format("{} HP, straight to your garage", car.power), CarIcon(car.body),
                    theme::kCool};
    }
    if (id == IAP::kFuelProduct)
        return {fmt::format("+{} FUEL", Shop::kFuelPack), "Top up the tank", goods::FuelCan(), theme::kAccent};
    if (id == Services::AdsService::kRemovedAdsKey)
        return {"NO ADS", "Only the videos you choose", goods::NoAds(), theme::kAccentDeep};
    // Description, picture and colour keep their defaults.
    return {.title = std::string(id)};
}

} // namespace sidestreet::content

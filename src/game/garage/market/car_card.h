#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "game/garage/fwd.h"

namespace sidestreet {

struct CarListing;

inline constexpr int kViewsToUnlockCar = 30;

enum class Payment { kCoins, kRealMoney, kVideos };

/// Where the platform has no purchases, or no ads, such a car is sold for coins.
Payment PaymentFor(const CarListing& listing);
int CoinPrice(int price, bool on_sale);
/// What the own garage says that a car is worth.
int UsedPrice(int price);

/// The name, power, price and buttons of the car screen. A null car leaves the texts empty.
class CarCard {
public:
    void ShowInGarage(const Car* car);
    void ShowOwnedInMarket(const Car* car);
    void ShowForSale(const Car& car, bool on_sale, int ad_views);
    void ResetPriceColor();

    // Set by the scene.
    Handle<ui::Text> car_name_text, car_price_text, car_power_text, cars_select_text;
    Handle<Node> selectCarButton, viewAdButton, new_cars_button, premiumCarButton;
    Handle<Node> saleIndicator;
    Color simplePriceColor, realMoneyPriceColor;

private:
    /// What the three have in common: a car that can be selected, with no price.
    void Show(const Car* car);
};

} // namespace sidestreet

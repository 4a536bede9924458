/*
 * Decides how a car is paid for and fills the car screen's texts and buttons to match. Each public
 * Show method first calls the private Show, which puts every widget back to a plain selectable
 * car, and then changes only what differs. Without that reset, a colour or button from the
 * previous car would stay.
 */
#include "game/garage/market/car_card.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/services/steam_helper.h"

namespace sidestreet {

Payment PaymentFor(const CarListing& listing) {
    // The order matters for a listing with both flags: real money wins where purchases are
    // supported, then videos where ads are, and coins are what remains.
    if (listing.isPriceInRealMoney && !SteamHelper::CheckIfNotSupportedIAP_Platform()) return Payment::kRealMoney;
    if (listing.isPriceInVideoViews && SteamHelper::CheckIfSupportedADS_Platform()) return Payment::kVideos;
    return Payment::kCoins;
}

int CoinPrice(int price, bool on_sale) {
    // Integer division drops the half: 999 becomes 499.
    return on_sale ? price / 2 : price;
}

int UsedPrice(int price) {
    // Rounded to the nearest coin: 1000 / 1.7 is 588.2, shown as 588.
    return static_cast<int>(std::lround(price / 1.7));
}

void CarCard::Show(const Car* car) {
    car_name_text->text = car ? car->listing.Car_Model : "";
    car_power_text->text = car ? fmt::format("{} HP", SaturatingAdd(car->engine.SHP, car->engine.THP)) : "";
    car_price_text->text.clear();
    ResetPriceColor();
    cars_select_text->text = "SELECT";
    selectCarButton->SetActive(true);
    viewAdButton->SetActive(false);
    new_cars_button->SetActive(false);
    premiumCarButton->SetActive(false);
    saleIndicator->SetActive(false);
}

void CarCard::ShowInGarage(const Car* car) {
    Show(car);
    new_cars_button->SetActive(true);
    if (car) car_price_text->text = fmt::format("{} C", UsedPrice(car->listing.price));
}

void CarCard::ShowOwnedInMarket(const Car* car) {
    Show(car);
}

void CarCard::ShowForSale(const Car& car, bool on_sale, int ad_views) {
    Show(&car);
    cars_select_text->text = "PURCHASE";
    premiumCarButton->SetActive(!SteamHelper::CheckIfNotSupportedIAP_Platform());
    switch (PaymentFor(car.listing)) {
        case Payment::kRealMoney:
            car_price_text->text = car.listing.priceInRealMoney;
            car_price_text->style.color = realMoneyPriceColor;
            break;
        case Payment::kVideos:
            car_price_text->text = fmt::format("view ad {}/{}", ad_views, kViewsToUnlockCar);
            car_price_text->style.color = realMoneyPriceColor;
            // A car paid for with views swaps the select button for the ad button, so the two are
            // not shown together.
            selectCarButton->SetActive(false);
            viewAdButton->SetActive(true);
            break;
        case Payment::kCoins:
            car_price_text->text = fmt::format("{} C", CoinPrice(car.listing.price, on_sale));
            // Only a coin price is halved, so the sale badge belongs to this case alone.
            saleIndicator->SetActive(on_sale);
            break;
    }
}

void CarCard::ResetPriceColor() {
    car_price_text->style.color = simplePriceColor;
}

} // namespace sidestreet

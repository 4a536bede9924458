/*
 * Runs one car screen in two forms, told apart by new_car_mode: the market lists the showroom's
 * models, the garage lists the saved slots. Open sets the form and the number of entries, Browse
 * moves c_car within them, and both end in ResetCarInfo, which spawns the matching car and fills
 * the card. Price, payment and ad views are then read from menu_.car, the car on display, so that
 * car must be spawned first. A finished purchase is stored through garage_slots.
 */
#include "game/garage/market/car_market.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/common/save_keys.h"
#include "game/economy/car_sale_system.h"
#include "game/economy/extensions.h"
#include "game/economy/iap.h"
#include "game/garage/market/garage_slots.h"
#include "game/garage/menu.h"
#include "game/services/ads_service.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr int kVideoCarIndex = 6;

// Keyed by model, so views toward one car do not count for another.
std::string AdViewsKey(const Car& car) {
    return car.listing.Car_Model + "adViews";
}

} // namespace

void CarMarket::GoCars() {
    cars_hint->SetActive(false);
    Open(false, garage_slots::Selected());
}

void CarMarket::GoNewCars(int carIndex) {
    // The sale popup can lie over any screen, whose car is about to be swapped.
    menu_.CloseScreens();
    Open(true, carIndex);
}

void CarMarket::View_Free_Car() {
    GoNewCars(kVideoCarIndex);
}

void CarMarket::GoPremiumCars() {
    // Counts from the end of the catalogue, without the mods that follow it in the market: 20 cars
    // give index 18. Open clamps the result if the catalogue is too short.
    Open(true, static_cast<int>(menu_.cars.size()) - 2);
}

void CarMarket::Open(bool market, int index) {
    menu_.modes.main_mode = false;
    menu_.modes.cars_mode = true;
    new_car_mode = market;
    // The back button stays hidden until a first car has been marked as bought.
    menu_.CarsMenu->At("back").SetActive(garage_slots::FirstCarBought());
    market_header->SetActive(market);
    garage_header->SetActive(!market);

    entries_ = market ? menu_.showroom.ModelCount() : garage_slots::End();
    // With no entries the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. The max makes it 0.
    c_car = std::clamp(index, 0, std::max(entries_ - 1, 0));
    ResetCarousel();
    ResetCarInfo();
}

void CarMarket::Browse(int index) {
    if (index < 0 || index >= entries_) return;
    c_car = index;
    ResetCarInfo();
}

void CarMarket::ResetCarousel() {
    cars_list.Reset(entries_, c_car);
    for (int entry = 0; entry < entries_; ++entry) {
        const std::string model = new_car_mode ? menu_.showroom.ModelAt(entry) : garage_slots::ModelIn(entry);
        // A model outside the catalogue, such as a mod, has no icon to show, so its entry's icon
        // is hidden.
        const std::optional<int> index = menu_.showroom.CatalogueIndexOf(model);
        Node& icon = cars_list.item(entry).At("icon");
        icon.SetActive(index.has_value());
        if (index) icon.Require<ui::Image>().sprite = menu_.cars_icons[*index];
    }
}

void CarMarket::ResetCarInfo() {
    // Only ShowForSale sets this again. Left standing, it would carry one car's discount into the
    // price of the next.
    currentCarDiscount = false;
    if (!new_car_mode) {
        menu_.showroom.SpawnMyCar(c_car);
        card.ShowInGarage(menu_.car.get());
    } else if (const std::string& model = menu_.showroom.ModelAt(c_car); garage_slots::HasCar(model)) {
        // A model that the player owns is shown from its garage slot, not as a new car for sale.
        menu_.showroom.SpawnMyCar(garage_slots::GetCarIndex(model));
        card.ShowOwnedInMarket(menu_.car.get());
    } else {
        menu_.showroom.SpawnNewCar(c_car);
        ShowForSale();
    }
}

void CarMarket::ShowForSale() {
    currentCarDiscount = saleSystem->CarDiscount(c_car);
    card.ShowForSale(*menu_.car, currentCarDiscount, AdViewsCounter());

    const Payment payment = PaymentFor(menu_.car->listing);
    if (payment == Payment::kVideos) {
        menu_.ShowHint(fmt::format("View ads {}/{}", AdViewsCounter(), kViewsToUnlockCar));
    } else if (payment == Payment::kCoins && currentCarDiscount) {
        // The countdown starts only when the discount affects what is paid, which is the coin
        // price.
        RestartSaleTimer(static_cast<int>(saleSystem->RemainingDiscountTimeInSeconds()));
    }
}

// In the garage this selects the slot on display. In the market an owned model is selected by its
// slot, and any other is bought. With a full garage the purchase does not begin, so nothing is
// paid for a car that could not be stored.
void CarMarket::SelectCar() {
    if (!new_car_mode) {
        garage_slots::Select(c_car);
        menu_.Back();
    } else if (const std::string& model = menu_.showroom.ModelAt(c_car); garage_slots::HasCar(model)) {
        garage_slots::Select(garage_slots::GetCarIndex(model));
        garage_slots::MarkFirstCarBought(); // it may have been won before any was bought
        new_car_mode = false;
        menu_.Back();
    } else if (!garage_slots::Full()) {
        Buy();
    }
}

void CarMarket::Buy() {
    const CarListing& listing = menu_.car->listing;
    // This path hands over no car. That waits for AcceptCarPurchasing, whereas a coin payment
    // calls it as soon as Pay succeeds.
    if (PaymentFor(listing) == Payment::kRealMoney) return PurchaseCar(listing.carModelToIAP);

    Log::Info("<color=green>Bank = {} </color>", menu_.bank);
    if (menu_.Pay(CoinPrice(listing.price, currentCarDiscount))) AcceptCarPurchasing();
}

void CarMarket::PurchaseCar(const std::string& product) {
    menu_.shop.iap_manager->BuyCar(product);
}

void CarMarket::AcceptCarPurchasing() {
    // A copy, so that the name stays valid for the hint even if the car on display is replaced
    // meanwhile.
    const std::string model = menu_.car->listing.Car_Model;
    SetNewCar(model);
    garage_slots::MarkFirstCarBought();
    menu_.ShowHint(model + " bought!");
    menu_.Back();
}

void CarMarket::ViewVideoToUnlockCar() {
    if (garage_slots::Full()) return;
    Services::AdsService::ShowRewardedVideo(Services::AdPlacement::UnlockCarReward, "unlock_car",
                                            menu_.Guard([this] { UnlockCarVideoReward(); }));
}

void CarMarket::UnlockCarVideoReward() {
    // The reward comes through a callback, so the display may have changed since the video was
    // asked for.
    if (!menu_.car) return;
    // The model may have been added in the meantime. The view is then not counted, and the card
    // goes back to selecting.
    if (garage_slots::HasCar(menu_.car->listing.Car_Model)) {
        card.selectCarButton->SetActive(true);
        card.viewAdButton->SetActive(false);
        return;
    }
    SetAdViewsCounter(SaturatingAdd(AdViewsCounter(), 1));
    if (AdViewsCounter() < kViewsToUnlockCar) return ResetCarInfo();
    // At 29 stored views this one makes 30, which earns the car. The counter is cleared before the
    // handover because its key is built from the car still on display.
    SetAdViewsCounter(0);
    AcceptCarPurchasing();
}

int CarMarket::AdViewsCounter() const {
    // A negative number in the save reads as 0.
    return std::max(SaveBridge::GetIntOP(AdViewsKey(*menu_.car), 0), 0);
}

void CarMarket::SetAdViewsCounter(int views) {
    SaveBridge::SetIntOP(AdViewsKey(*menu_.car), views);
}

void CarMarket::CountMyCars() {
    my_cars = garage_slots::CountUsed();
}

void CarMarket::AddNewCar(const std::string& model) {
    garage_slots::Add(model, false);
    CountMyCars();
    // A box can be opened over this screen, which then has one more car to list or one fewer to sell.
    if (menu_.modes.cars_mode) Open(new_car_mode, c_car);
}

void CarMarket::SetNewCar(const std::string& model) {
    garage_slots::Add(model, true);
    CountMyCars();
    if (!SaveBridge::GetBoolOP(keys::kTutorialCompleted, false)) menu_.GoSingle();
}

void CarMarket::RestartSaleTimer(int seconds) {
    // The old countdown has to end first, or two would write to the same text.
    menu_.Stop(saleTimerCoroutine);
    saleTimerCoroutine = menu_.Start(SaleTimer(seconds));
}

Routine CarMarket::SaleTimer(int seconds) {
    do {
        // Counts down before showing: a start of 3 shows 2, 1 and 0 for a second each, and then
        // the discount ends.
        saleTimerText->text = Extensions::IntSeconndsToTimeString(--seconds);
        co_await Seconds{1};
    } while (seconds > 0);
    CancelDiscount();
}

void CarMarket::CancelDiscount() {
    card.saleIndicator->SetActive(false);
    // The countdown outlives the market, and resetting the card swaps the car on display.
    if (menu_.modes.cars_mode && new_car_mode) ResetCarInfo();
}

} // namespace sidestreet

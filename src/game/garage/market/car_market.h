#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "game/garage/carousel.h"
#include "game/garage/market/car_card.h"

namespace sidestreet {

class CarSaleSystem;

/// The car screen in its two forms: the market, and the player's own garage.
class CarMarket {
public:
    explicit CarMarket(Menu& menu) : menu_(menu) {}

    void GoCars();
    void GoNewCars(int carIndex);
    void View_Cars() { GoNewCars(0); }
    void View_Free_Car();
    void GoPremiumCars();
    void NextCar() { Browse(c_car + 1); }
    void PrevCar() { Browse(c_car - 1); }
    void StepCarousel() { cars_list.Step(c_car); }

    /// Selects the car on display if the player owns it, and otherwise buys it.
    void SelectCar();
    void ViewVideoToUnlockCar();
    /// The store has been paid for the car on display.
    void AcceptCarPurchasing();

    void CountMyCars();
    /// Stores the model in a free slot. `SetNewCar` also selects it, and starts the tutorial drive if that is still
    /// due.
    void AddNewCar(const std::string& model);
    void SetNewCar(const std::string& model);

    /// Videos watched toward the model on display.
    int AdViewsCounter() const;
    void SetAdViewsCounter(int views);

    void RestartSaleTimer(int seconds);
    void CancelDiscount();

    int my_cars = 0;
    int c_car = 0;             // a catalogue index in the market, a slot in the own garage
    bool new_car_mode = false; // the market

    // Set by the scene.
    CarCard card;
    Carousel cars_list; // each item has a child "icon"
    Handle<Node> cars_hint;
    Handle<Node> market_header, garage_header; // what belongs to only one of the two forms
    Handle<CarSaleSystem> saleSystem;
    Handle<ui::Text> saleTimerText;

private:
    void Open(bool market, int index);
    void Browse(int index);
    void ResetCarousel();
    void ResetCarInfo();
    void ShowForSale();

    void Buy();
    /// The store shows the loading overlay until it has answered.
    void PurchaseCar(const std::string& product);
    void UnlockCarVideoReward();
    Routine SaleTimer(int seconds);

    Menu& menu_;
    int entries_ = 0;
    bool currentCarDiscount = false;
    RoutineId saleTimerCoroutine = RoutineId::kNone;
};

} // namespace sidestreet

/*
 * Buys, selects and browses cars through the market's buttons and compares the screen with the
 * save. Own writes the starting garage and bank, 100,000 coins unless told otherwise, and comes
 * before EnterGarage. The key "Car" holds the selected slot, counted from 0, so with one owned car
 * the next one lands in slot 1.
 */
#include "game/garage/market/garage_slots.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

using MarketTest = GarageTest;

TEST_F(MarketTest, APurchaseLandsInTheOwnGarageOnTheNewCar) {
    Own({"Pip"}, 30'000);
    EnterGarage();
    Tap({"View_Cars", "NextCar"});
    // A copy, because the purchase puts another car in the place of the one shown here.
    const CarListing bought = car().listing;
    Tap({"SelectCar"});

    EXPECT_EQ(Int("Bank"), 30'000 - bought.price);
    EXPECT_EQ(Int("Car"), 1);
    EXPECT_EQ(car().node().name(), "CAR_1");
    EXPECT_EQ(game->Text("cars_select_text"), "SELECT");
    Tap({"SelectCar"});
    EXPECT_EQ(game->Text("current_car_text"), bought.Car_Model);
}

TEST_F(MarketTest, AnOwnedModelIsSelectedFromItsLowestSlotAndNotSoldAgain) {
    Own({"Corso", "Pip", "Pip"});
    EnterGarage();
    Tap({"View_Cars"});
    EXPECT_EQ(game->Text("car_price_text"), "");
    Tap({"SelectCar"});
    // The market opens on Pip, which fills slots 1 and 2; the lower one is taken.
    EXPECT_EQ(Int("Car"), 1);
    EXPECT_EQ(Int("Bank"), 100'000);
    EXPECT_TRUE(menu().modes.main_mode);
}

TEST_F(MarketTest, AFullGarageIsChargedNothingAndCanBeBrowsedToItsEnd) {
    Own({});
    for (int slot = 0; slot < garage_slots::kCount; ++slot) SaveBridge::SetStringOP(CarKeys::SlotName(slot), "Corso");
    SaveBridge::SetIntOP("Car", 498);
    EnterGarage();
    Tap({"View_Cars", "SelectCar"});
    EXPECT_EQ(Int("Bank"), 100'000);
    // Back leads from the market to the own garage at slot 498. The first NextCar reaches 499, the
    // last slot, and the second must stay there.
    Tap({"Back", "NextCar", "NextCar", "SelectCar"});
    EXPECT_EQ(Int("Car"), 499);
}

TEST_F(MarketTest, TheThirtiethVideoUnlocksItsCar) {
    Own({"Pip"});
    // Two short of the goal: the first video shows 29/30, the second unlocks the car and sets the
    // count back to 0.
    SaveBridge::SetIntOP("ScreeadViews", 28);
    EnterGarage();
    Tap({"View_Free_Car"});
    EXPECT_FALSE(game->Reachable("SelectCar"));
    Tap({"Back"});
    EXPECT_TRUE(game->Reachable("SelectCar")) << "in the own garage, after the video car";

    Tap({"Back", "View_Free_Car", "ViewVideoToUnlockCar"});
    ASSERT_TRUE(CloseAd());
    EXPECT_EQ(game->Text("car_price_text"), "view ad 29/30");
    game->Run(2);
    Tap({"ViewVideoToUnlockCar"});
    ASSERT_TRUE(CloseAd());
    EXPECT_EQ(garage_slots::ModelIn(1), "Scree");
    EXPECT_EQ(Int("ScreeadViews"), 0);
    EXPECT_EQ(Int("Bank"), 100'000);
}

TEST_F(MarketTest, ADesktopGetsThePremiumCarAtOnceAndIsNotLeftLoading) {
    Own({"Pip"});
    EnterGarage();
    Tap({"View_Cars", "NextCar", "GoPremiumCars"});
    const CarListing premium = car().listing;
    EXPECT_EQ(game->Text("car_price_text"), premium.priceInRealMoney);
    // The first tap buys and the second selects, which a loading screen left open would prevent.
    Tap({"SelectCar", "SelectCar"});
    EXPECT_EQ(game->Text("current_car_text"), premium.Car_Model);
    EXPECT_EQ(Int("Bank"), 100'000);
}

TEST_F(MarketTest, ModCarsFollowTheCatalogue) {
    Own({"Pip"});
    EnterGarage();
    menu().showroom.car_mods = {"Homemade"};
    // The number of NextCar taps depends on how many catalogue cars come before the first mod.
    Tap({"View_Cars", "NextCar", "GoPremiumCars", "NextCar", "NextCar", "NextCar"});
    EXPECT_EQ(game->Text("car_name_text"), "Homemade");
    EXPECT_TRUE(car().MOD_CAR);
    EXPECT_EQ(car().mod_index, 0);
}

TEST_F(MarketTest, TheCarIsNeverSwappedUnderATuningScreen) {
    Own({"Corso"});
    EnterGarage();
    Tap({"View_Cars"});
    menu().market.RestartSaleTimer(2);
    Tap({"Back", "Back", "GoCustomization", "GoLiveryEditor", "SelectVinyl:0"});
    // The handle turns false once its car is destroyed, so it notices a swap even for the same
    // model.
    const Handle<Car> tuned = car();
    game->Run(3);
    EXPECT_TRUE(tuned) << "the sale's end replaced it";

    menu().market.GoNewCars(3); // as the sale popup does
    game->Run(0.1);
    EXPECT_FALSE(menu().modes.Tuning() || menu().modes.customization_mode || menu().vinyl_editor.selected());
    EXPECT_EQ(game->Text("cars_select_text"), "PURCHASE");
}

} // namespace
} // namespace sidestreet

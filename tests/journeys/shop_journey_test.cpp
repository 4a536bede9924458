/*
 * Buys, wins and closes things in the garage's shop and checks what the player then owns.
 * ShopJourney starts with one car and 1,000 coins, drives the interface by the names of its
 * controls, and compares the saved keys with the shown texts. Saved values that decide what the
 * garage offers are set before EnterGarage or AwaitScene. Restart keeps the save, so the tests
 * that use it can follow a state from one start to the next or must reset it themselves.
 */
#include <set>

#include <fmt/core.h>

#include "content/cars/catalogue.h"
#include "content/services/products.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/queries.h"
#include "game/common/tags.h"
#include "support/garage_test.h"

namespace sidestreet {
namespace {

class ShopJourney : public GarageTest {
protected:
    ShopJourney() { Own({"Pip"}, 1000); }

    void OpenShop() {
        Tap({"GoIAP"});
        game->Run(1);
    }

    /// The caption of the reel's cell that stands under the marker; empty when none does.
    std::string MarkedPrize() const {
        for (const ui::ListedText& text : ui::ListTexts()) {
            // The marker stands in the middle of the screen, so the cell is found by its centre,
            // within 2 units to either side. Between two cells nothing matches.
            if (text.name == "prizeInfo" && std::abs(text.area.Center().x - options.size.x / 2) < 2) return text.text;
        }
        return {};
    }

    // A won car must stand in the last slot owned. An engine only has to reach the prize's value,
    // as a higher one may be there already, while other prizes must match exactly.
    static bool Holds(const Prize& prize) {
        if (prize.type == PrizeType::Car)
            return SaveBridge::GetStringOP(CarKeys::SlotName(menu().market.my_cars - 1), "") == prize.key;
        return prize.type == PrizeType::Engine ? Int(prize.key) >= prize.val : Int(prize.key) == prize.val;
    }
};

TEST_F(ShopJourney, ConfirmingGrantsAndCancellingDoesNot) {
    EnterGarage();
    OpenShop();
    Tap({"BuyCash:1"});
    EXPECT_THAT(game->Text("store_notice"), testing::HasSubstr("No money is taken"));
    Tap({"CancelPurchase"});
    EXPECT_EQ(Int("Bank"), 1000);
    Tap({"BuyCash:1", "ConfirmPurchase"});
    // The pack's index is the number after the colon in the control's name.
    EXPECT_EQ(Int("Bank"), 1000 + content::kCoinPacks[1].coins);
    // These taps need the garage to respond again after the purchase.
    Tap({"Back", "GoCustomization"});
}

TEST_F(ShopJourney, AComputerGrantsCarsAndFuelAtOnceAndAPhoneAsks) {
    for (const Os os : {Os::kLinux, Os::kAndroid}) {
        options.os = os;
        Restart();
        // The save outlives the restart, so the car and the fuel of the first round are taken back
        // before the second.
        SaveBridge::DeleteKeyOP("CAR_1");
        SaveBridge::SetIntOP("Car", 0);
        SaveBridge::SetIntOP("fuelCount", 20000);
        EnterGarage();

        Tap({"FuelPopupToggle:true", "BuyFuel"});
        // On a phone the first request is cancelled and asked again, so the total below also shows
        // that cancelling gives no fuel.
        if (Device::IsPhone()) Tap({"CancelPurchase", "BuyFuel", "ConfirmPurchase"});
        Tap({"ShowRewardAd", "FuelPopupToggle:false"});
        EXPECT_EQ(game->Text("fuelCountText"), "20021");

        Tap({"View_Cars", "NextCar", "GoPremiumCars", "SelectCar"});
        if (Device::IsPhone()) Tap({"ConfirmPurchase"});
        // The second car from the end of the catalogue. The balance checked next shows that it did
        // not cost coins.
        EXPECT_EQ(SaveBridge::GetStringOP("CAR_1", ""), content::Catalogue().rbegin()[1].name);
        EXPECT_EQ(Int("Bank"), 1000);
        Tap({"Back"});
    }
}

TEST_F(ShopJourney, EachBoxGivesTheThreePrizesThatItsReelStoppedOn) {
    EnterGarage();
    OpenShop();
    Tap({"BuyMisteryBoxPanelToggle:true"});
    // A slow and a fast rate, since the reel must stop on the prize it gives however long a frame
    // lasts.
    for (const int frame_rate : {30, 144}) {
        game->SetFrameRate(frame_rate);
        for (int box = 0; box < 3; ++box) {
            const std::vector<Prize> catalogue = menu().GetPrizes(static_cast<BoxType>(box));
            Tap({"BuyMisteryBox:" + std::to_string(box), "ConfirmPurchase"});
            std::set<std::string> won;
            for (int attempt = 0; attempt < 3; ++attempt) {
                std::string marked;
                // Notes the marked caption on each poll until the prize panel can be reached, so
                // what remains is the last cell seen under the marker. A video is closed on the
                // way.
                const auto revealed = [&] {
                    if (!CloseAd() && game->Reachable("ApplyPrizeAndContinue")) return true;
                    marked = MarkedPrize();
                    return false;
                };
                ASSERT_TRUE(game->RunUntil(revealed, 9));
                EXPECT_EQ(game->Text("prizeNameTextInShowPrizePanel"), marked);
                Tap({"ApplyPrizeAndContinue"});

                const auto prize = std::ranges::find(catalogue, marked, &Prize::prizeName);
                ASSERT_NE(prize, catalogue.end()) << marked;
                EXPECT_TRUE(Holds(*prize)) << marked;
                won.insert(marked);
            }
            // A set drops repeats, so three entries mean three different prizes from one box.
            EXPECT_EQ(won.size(), 3u);
            game->Run(1); // the shop slides back in
        }
    }
}

TEST_F(ShopJourney, AShopLeftOnItsBoxesStillShowsItsGoodsWhenAPurchaseLacksCoins) {
    // Too few for the paint below, so saving the colour leads to the shop.
    SaveBridge::SetIntOP("Bank", 500);
    EnterGarage();
    OpenShop();
    // Leaves the shop with its boxes open, the state in which its other goods were last hidden.
    Tap({"BuyMisteryBoxPanelToggle:true", "Back"});
    game->Run(1); // gone, not only out of the way
    Tap({"GoCustomization", "GoPaint", "SaveColor"});
    game->Run(1);
    for (const char* control : {"BuyMisteryBoxPanelToggle:true", "BuyCash:0", "RemoveAds"})
        EXPECT_TRUE(game->Reachable(control)) << control;

    // and so it stays, through the tabs and the garage's own button
    Tap({"BuyMisteryBoxPanelToggle:true", "BuyMisteryBoxPanelToggle:false", "Back", "Back", "Back", "GoIAP"});
    game->Run(1);
    EXPECT_TRUE(game->Reachable("BuyCash:0"));
}

TEST_F(ShopJourney, RimsWonWhileTheyAreTriedOnAreNotPaidFor) {
    EnterGarage();
    Tap({"GoCustomization", "GoWheels", "NextSlot"});
    const std::vector<Prize> prizes = menu().GetPrizes(BoxType::Small);
    // The win comes while the rims are on the car for trying, so the price on screen has to change
    // without leaving the page.
    menu().Win_Prize(*std::ranges::find(prizes, "Wheels 2", &Prize::prizeName));
    EXPECT_EQ(game->Text("part_price_text"), "FREE");
    Tap({"InstallPart"});
    EXPECT_EQ(Int("Bank"), 1000);
}

TEST_F(ShopJourney, AFirstCarThatWasWonGivesTheCarScreenItsBackButton) {
    SaveBridge::DeleteKeyOP("NewCar");
    EnterGarage();
    Tap({"SelectCar", "GoCars"});
    EXPECT_TRUE(game->Reachable("Back"));
}

TEST_F(ShopJourney, ASaleOpensHalvesAPriceAndEnds) {
    SaveBridge::SetIntOP("Bank", 500'000);
    EnterGarage();
    EXPECT_FALSE(game->Reachable("OpenCarMarket"));
    // The saved bytes are indices into the catalogue. They are read before the sale opens, to know
    // which cars to expect.
    const std::vector<std::uint8_t> on_sale = SaveBridge::GetByteArrayOP("indexArray");
    const content::CarModel& first = content::Catalogue()[on_sale.at(0)];
    const content::CarModel& second = content::Catalogue()[on_sale.at(1)];

    *options.date += 3 * 86400 - 60;
    // The date has moved 259,140 seconds, one minute short of three days. That minute is what the
    // end of the test waits out.
    Restart();
    EnterGarage();
    Restart();
    AwaitScene(scenes::kMenu);
    EXPECT_EQ(game->Text("salesText"), fmt::format("{}, {}", first.name, second.name));
    Tap({"OpenCarMarket"});
    EXPECT_EQ(game->Text("car_price_text"), fmt::format("{} C", first.price / 2));
    Tap({"SelectCar"});
    // The price is halved in whole numbers, and the same half must leave the bank.
    EXPECT_EQ(Int("Bank"), 500'000 - first.price / 2);

    Tap({"Back", "View_Cars"});
    while (game->Text("car_name_text") != second.name) Tap({"NextCar"});
    EXPECT_THAT(game->Text("saleTimerText"), testing::StartsWith("00:"));
    // Passes the sale's end with the second car on screen, so its price has to return to full
    // without a new visit. The first car is bought by now and can't show this.
    game->Run(60);
    EXPECT_EQ(game->Text("car_price_text"), fmt::format("{} C", second.price));
    EXPECT_EQ(game->Text("saleTimerText"), "");
}

TEST_F(ShopJourney, TheSaleButtonOpensTheFirstCarWhenNoneIsOnSale) {
    // Opens the sale by its start time alone, with no car chosen for it.
    SaveBridge::SetLongOP("startCounting", Clock::LocalSeconds() - 200'000);
    EnterGarage();
    Tap({"OpenCarMarket"});
    EXPECT_EQ(game->Text("car_name_text"), content::Catalogue().front().name);
}

TEST_F(ShopJourney, EveryPopupOfOneStartCanBeClosedAndLeavesTheCameraFree) {
    SaveBridge::DeleteKeyOP("rate_us_pressed");
    SaveBridge::SetBoolOP("dailyRewardUnlocked", true);
    SaveBridge::SetLongOP("startCounting", Clock::LocalSeconds() - 200'000);
    // Makes several popups due at one start. TotalReward also gives the 1,234 coins shown and its
    // double, 2,468.
    for (const char* key : {"TotalReward", "sceneOpenCount", "sceneOpenCount_1", "FirstLaunch"})
        SaveBridge::SetIntOP(key, 1234);
    AwaitScene(scenes::kMenu);

    EXPECT_EQ(game->Text("reward"), "+ 1,234 C");
    EXPECT_EQ(game->Text("double_reward"), "+ 2,468 C");
    // The order is that in which the popups come up, each one closed before the next is tapped.
    Tap({"Double_Reward", "DailyRewardPanelToggleWithAd:false", "ClosePopup", "OpenMiteryBoxesList", "Dismiss"});
    game->Run(1);
    EXPECT_TRUE(game->Reachable("BuyMisteryBox:2"));
    Tap({"Back"});
    game->Run(1);
    // The 1,000 coins of the start and one reward of 1,234.
    EXPECT_EQ(Int("Bank"), 2234);
    for (const char* key : {"TotalReward", "sceneOpenCount", "sceneOpenCount_1"}) EXPECT_EQ(Int(key), 0) << key;

    const Node& rig = *World::Find<Camera>()->node().parent();
    const float heading = rig.euler().y;
    game->Drag({500, 400}, {800, 400}, 0.5);
    // The difference is taken around the circle, so a turn from 350 to 5 degrees counts as 15 and
    // not 345. A popup that still held the screen would leave the heading as it was.
    EXPECT_GT(std::abs(DeltaAngle(heading, rig.euler().y)), 10);
}

} // namespace
} // namespace sidestreet

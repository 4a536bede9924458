#include "apps/app/app.h"
#include "content/cars/catalogue.h"
#include "content/garage/performance_rows.h"
#include "game/economy/lootbox/mistery_box_controller.h"
#include "platform/prefs/preferences.h"
#include "support/garage_test.h"
#include "support/kill_during.h"

namespace sidestreet {
namespace {

constexpr int kCoins = 1'000'000;
constexpr int kCarsBought = 4;
constexpr int kRowsBought = 3; // the first rows, which all add power
constexpr int kPurchases = kCarsBought * (1 + kRowsBought * 2);

class KilledPurchases : public GarageTest {
protected:
    void Shop(const std::function<void()>& report) {
        Restart();
        // Written as often as the file allows, so that a kill can fall after any frame or in the middle of a write.
        game->app().engine.frame_began.Add(game->app().platform, [] { platform::Preferences::Current().Save(); });
        EnterGarage();
        for (int model = 1; model <= kCarsBought; ++model) {
            Tap({"View_Cars"});
            for (int step = 0; step < model; ++step) Tap({"NextCar"});
            report();
            Tap({"SelectCar", "Back", "GoCustomization", "GoPerformance"});
            for (int row = 0; row < kRowsBought; ++row) {
                Tap({"GoUpgradeDialog:" + std::to_string(row)});
                for (int stage = 0; stage < 2; ++stage) {
                    report();
                    Tap({"UpgradeStage"});
                }
                Tap({"CloseStageDialog"});
                game->Run(0.2);
            }
            Tap({"Back", "Back"});
        }
    }

    /// What the saved cars and stages cost. Their power must agree with their stages.
    static int WorthOfGoods() {
        int worth = 0;
        for (int slot = 1; SaveBridge::HasKeyOP(CarKeys::SlotName(slot)); ++slot) {
            worth += content::Catalogue()[slot].price;
            const CarKeys car(CarKeys::SlotName(slot));
            int power = 0;
            for (const auto& [name, stats] : content::kPerformanceRows) {
                for (int stage = 0; stage < SavedStage(car, std::string(name)); ++stage) {
                    worth += StagePrice(stage, stats.price);
                    power += stats.power_increase;
                }
            }
            EXPECT_EQ(SaveBridge::GetIntOP(car.PowerIncrease(), 0), power);
        }
        return worth;
    }
};

// For a longer run: --gtest_repeat=10 --gtest_shuffle, which gives each repeat another seed.
TEST_F(KilledPurchases, CoinsAndGoodsAlwaysAgree) {
    Rng rng(testing::UnitTest::GetInstance()->random_seed() * GTEST_FLAG_GET(shuffle));
    int rounds_with_goods = 0;
    for (int round = 0; round < 20; ++round) {
        const TempFolder save;
        options.data_folder = save.path();
        Restart();
        Own({"Pip"}, kCoins);
        game.reset();

        const std::chrono::microseconds delay(rng.Range(0, 1500));
        ASSERT_TRUE(KillDuring([this](const auto& report) { Shop(report); }, rng.Range(1, kPurchases), delay));

        Restart();
        EXPECT_EQ(Int("Bank") + WorthOfGoods(), kCoins);
        rounds_with_goods += WorthOfGoods() > 0;
        game.reset();
    }
    EXPECT_GT(rounds_with_goods, 0);
}

class KilledOpening : public GarageTest {
protected:
    static constexpr int kReports = 2 * Shop::kPrizesPerBox; // as each reel starts, and as each prize shows

    /// Buys a small box and opens it, reporting as each reel spins and as each prize is shown.
    void OpenABox(const std::function<void()>& report) {
        Restart();
        game->app().engine.frame_began.Add(game->app().platform, [] { platform::Preferences::Current().Save(); });
        EnterGarage();
        Tap({"GoIAP", "BuyMisteryBoxPanelToggle:true", "BuyMisteryBox:0", "ConfirmPurchase"});
        const LootboxMechanic::MisteryBoxController& box = *menu().shop.boxController;
        for (int attempt = 0; attempt < Shop::kPrizesPerBox; ++attempt) {
            game->RunUntil([&] { return box.scrollPanel->active(); }, 9);
            // The frame after the one that bought the box, or drew the last prize, hands what it owes to the save;
            // a kill before the file has it leaves the save as it was before the purchase.
            game->Run(1.0 / 60);
            report();
            game->RunUntil([&] { return !CloseAd() && game->Reachable("ApplyPrizeAndContinue"); }, 9);
            report();
            Tap({"ApplyPrizeAndContinue"});
        }
        game->Run(60);
    }

    /// The flag that a grant of a small box's prize sets on the first car.
    static std::string Flag(const Prize& prize) {
        const std::string name = CarKeys::SlotName(0);
        const CarKeys car(name);
        return prize.type == PrizeType::Wheels ? car.WheelOwned(prize.val)
                                               : car.PartOwned(prize.key.substr(name.size()), prize.val);
    }
    static int PrizesHeld(const std::vector<Prize>& catalogue) {
        return static_cast<int>(std::ranges::count_if(catalogue, [](const Prize& p) { return Int(Flag(p)) == 1; }));
    }
};

// The file is written on a thread of its own, so a kill soon after a frame may come before or after that frame is
// on the disk: either way the box comes with all its prizes, or the save never had it bought.
TEST_F(KilledOpening, AQuitDuringABoxLosesNoneOfItsPrizes) {
    Rng rng(testing::UnitTest::GetInstance()->random_seed() * GTEST_FLAG_GET(shuffle));
    int boxes_bought = 0;
    for (int reports = 1; reports <= kReports; ++reports) {
        SCOPED_TRACE(reports);
        const TempFolder save;
        options.data_folder = save.path();
        Restart();
        Own({"Pip"});
        EnterGarage();
        const std::vector<Prize> catalogue = menu().GetPrizes(BoxType::Small);
        ASSERT_GT(catalogue.size(), 3u);
        for (const Prize& prize : catalogue)
            SaveBridge::DeleteKeyOP(Flag(prize)); // the stock rim's, set at first sight
        game.reset();

        const std::chrono::microseconds delay(rng.Range(0, 1500));
        ASSERT_TRUE(KillDuring([this](const auto& report) { OpenABox(report); }, reports, delay));

        for (int start = 0; start < 2; ++start) {
            Restart();
            EnterGarage();
            const int held = PrizesHeld(catalogue);
            EXPECT_TRUE(held == Shop::kPrizesPerBox || held == 0) << held << " of the box's prizes";
            boxes_bought += held > 0 && start == 0;
        }
        EXPECT_FALSE(SaveBridge::HasKeyOP("boxPrizesPending"));
        game.reset();
    }
    EXPECT_GT(boxes_bought, 0) << "no kill came after the purchase was written";
}

} // namespace
} // namespace sidestreet

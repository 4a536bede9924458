// What the garage does when its scene starts.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/car/car.h"
#include "game/common/player_name.h"
#include "game/common/save_keys.h"
#include "game/economy/fuel_system.h"
#include "game/garage/levels/menu_level_controller.h"
#include "game/garage/market/garage_slots.h"
#include "game/garage/menu.h"
#include "game/services/ads_service.h"
#include "game/services/level_manager.h"
#include "game/services/rate_us_window.h"
#include "game/services/save_bridge.h"
#include "game/services/steam_helper.h"

namespace sidestreet {
namespace {

using Services::AdPlacement;
using Services::AdsService;

constexpr std::string_view kNewGameKey = "NewGame"; // 1 once the first coins are given
constexpr int kFirstCoins = 25'000;
constexpr int kTestBuildCoins = 25'000'000;
constexpr int kFuelWithoutAds = 1'000'000;

/// Whether the flag was set; it is clear afterwards.
bool TakeFlag(std::string_view key) {
    if (SaveBridge::GetIntOP(key, 0) != 1) return false;
    // Cleared as it is read, so that one request is served once and not again at the next start.
    SaveBridge::SetIntOP(key, 0);
    return true;
}

} // namespace

void Menu::OnCreate() {
    hints.RememberPlace();
    // ResetBank reads the level manager, so it has to be found before OnStart shows the bank.
    level_manager = World::Find<LevelManager>();
    SaveBridge::SetIntOP(keys::kTestDriveMode, 0);
    shop.Create();

    const Handle<Car_List> car_list = World::Find<Car_List>();
    cars = car_list->cars;
    cars_icons = car_list->cars_icons;
    market.CountMyCars();
}

// The order carries the start. PrepareProfile writes the bank and the name that are read further
// down, and OpenPendingScreen looks at `car` and `cars_mode`, which are settled by then.
// ShowPanels follows the calls that can still change the modes.
void Menu::OnStart() {
    const bool first_launch = SaveBridge::GetIntOP(keys::kFirstLaunch, 0) == 0;
    PrepareProfile();
    AdaptToPlatform();

    modes.main_mode = true;
    orbit.Start();
    lobby.Start();
    // A negative sum in the save counts as 0.
    bank = std::max(SaveBridge::GetIntOP(keys::kBank, 0), 0);
    ResetBank();

    if (garage_slots::FirstCarBought()) {
        ShowHint("Welcome back, " + player_name->text());
        showroom.SpawnCurrentCar();
    } else {
        ShowHint("Welcome, buy your first car!");
        market.GoNewCars(0);
    }
    ShowCurrentCar();
    if (car) prizes.LoadPrizes();

    if (SaveBridge::GetIntOP(keys::kTotalReward, 0) > 0) earnings.ShowRacingResults();
    OpenPendingScreen();
    ladder->GiveSpecialPrizeAndChangeLevelIfPlayerWon();
    prizes.GrantOwedBoxPrizes();
    ShowPanels();
    ShowEntryAd(first_launch);
}

void Menu::PrepareProfile() {
    // A name that the field would not take can only come from a damaged save, and is kept as the field takes it.
    const std::string name = SavedPlayerName();
    if (name.empty()) {
        SetPlayerName("player_" + std::to_string(Random::Range(100'000, 999'999)));
    } else if (name != SaveBridge::GetStringOP(keys::kPlayerName, "")) {
        SetPlayerName(name);
    }
    player_name->SetText(SavedPlayerName());

    // The gift has a key of its own, so a player who has spent everything down to 0 is not given
    // the first coins again.
    if (SaveBridge::GetIntOP(kNewGameKey, 0) != 1) {
        SaveBridge::SetIntOP(keys::kBank, kFirstCoins);
        SaveBridge::SetIntOP(kNewGameKey, 1);
    }
    const SteamHelper* edition = SteamHelper::instance();
    // Replaces the saved bank at each start of the garage, whatever was earned or spent.
    if (edition && edition->testBuild) SaveBridge::SetIntOP(keys::kBank, kTestBuildCoins);
}

// Where ads are supported, `hidePCobjects` keep the state the scene gave them, while
// `showPCobjects` are switched either way. Empty handles are skipped.
void Menu::AdaptToPlatform() {
    const bool ads = SteamHelper::CheckIfSupportedADS_Platform();
    if (!ads) {
        FuelSystem::AddToFuelCount(kFuelWithoutAds);
        for (const Handle<Node>& object : hidePCobjects) {
            if (object) object->SetActive(false);
        }
    }
    for (const Handle<Node>& object : showPCobjects) {
        if (object) object->SetActive(!ads);
    }
}

// Opens one screen at most. When the performance flag is set, a level request stays in the save
// for a later start. The early return drops the performance request for good, as its flag is
// already clear.
void Menu::OpenPendingScreen() {
    if (TakeFlag(keys::kPerformancePopup)) {
        // A test drive can ask for this before the player owns anything to tune.
        if (modes.cars_mode || !car) return;
        GoCustomization();
        performance.GoPerformance();
    } else if (TakeFlag(keys::kLevelMode)) {
        ladder->LevelsPanelToggle(true);
    }
}

// After gameplay no ad is shown: a first launch ends there, and a later one goes on to the rating
// window. Otherwise a first launch is recorded and gets its own ad without the rating window, and
// a later one gets both. The exchange clears the gameplay mark, so that it counts for one visit.
void Menu::ShowEntryAd(bool first_launch) {
    if (std::exchange(AdsService::CameFromGameplay(), false)) {
        if (first_launch) return;
    } else if (first_launch) {
        SaveBridge::SetIntOP(keys::kFirstLaunch, 1);
        Log::Info("First launch");
        AdsService::ShowInterstitial(AdPlacement::StartMenuFirstLaunchInterstitial);
        return;
    } else {
        Log::Info("Not First launch");
        AdsService::ShowInterstitial(AdPlacement::StartMenuSceneInterstitial);
    }
    if (rateUsWindow) rateUsWindow->Show();
}

} // namespace sidestreet

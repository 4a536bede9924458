#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/economy/economy_host.h"
#include "game/garage/camera/garage_pointer.h"
#include "game/garage/camera/orbit_camera.h"
#include "game/garage/economy/earnings_popup.h"
#include "game/garage/economy/prize_desk.h"
#include "game/garage/economy/shop.h"
#include "game/garage/hint_banner.h"
#include "game/garage/livery/vinyl_browser.h"
#include "game/garage/livery/vinyl_editor.h"
#include "game/garage/market/car_market.h"
#include "game/garage/market/showroom.h"
#include "game/garage/online_lobby.h"
#include "game/garage/paint/paint_shop.h"
#include "game/garage/screen_modes.h"
#include "game/garage/settings_screen.h"
#include "game/garage/tuning/fitment_screen.h"
#include "game/garage/tuning/part_shop.h"
#include "game/garage/tuning/performance_shop.h"

namespace sidestreet {

class LevelManager;
class RateUsWindow;
namespace Levels {
class MenuLevelController;
}

/// The controller of the garage: its start, the bank, the way from screen to screen, and the way out to the city.
/// Each screen's own state and rules are a member.
class Menu final : public Component, public EconomyHost {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

    // The bank

    /// Saves `bank`, and shows it with the player's level.
    void ResetBank();
    void AddCashToBank(int cash) override;
    /// Takes the coins. When there are too few it takes none, slides the shop in and answers false.
    bool Pay(int price);

    // Screens

    void ShowHint(std::string text) { hints.Show(*this, std::move(text)); }
    void GoCustomization();
    void PlaySingleSubmenuToggle(bool open);
    void SetPlayerName(const std::string& val);
    void Back();
    /// Goes back to the main screen from wherever the player is, but for the car screen.
    void CloseScreens();
    /// False when a damaged save has left the garage empty; the player is then sent to pick a car.
    bool RequireCar();

    /// Dims the screen under the loading overlay for a moment.
    void FlashLoading();
    Routine close_loading();

    // What the economy asks for

    void AddFuel() override;
    void Win_Prize(const Prize& prize) override { prizes.Win_Prize(prize); }
    void BoxPurchased(int boxType) override { shop.BoxPurchased(boxType); }
    void AcceptCarPurchasing() override { market.AcceptCarPurchasing(); }
    void AdsWereRemoved() override { shop.RefreshNoAdsButton(); }
    std::vector<Prize> GetPrizes(BoxType boxType) override { return prizes.GetPrizes(boxType); }
    const std::vector<std::string>& CarModels() const override { return cars; }
    void GoIAP() override { iap_mode = true; }
    void BuyMisteryBoxPanelToggle(bool open) override { shop.misteryBoxPanel->SetActive(open); }
    void GoNewCars(int carIndex) override { market.GoNewCars(carIndex); }
    void SetLoading(bool shown) override { global_loading->SetActive(shown); }
    void SetDailyRewardMode(bool open) override { modes.daily_reward_mode = open; }
    void SetPurchaseRequestMode(bool open) override { modes.purchase_request_mod = open; }

    // Leaving for the city

    bool TryStartRace() const;
    void UnlockDailyReward() const;
    void GoSingle();
    void GoTestDrive(int fromMarket);
    Routine LoadScene(std::string name);

    int bank = 0;    // coins
    Handle<Car> car; // on display
    std::vector<std::string> cars;
    std::vector<Sprite> cars_icons;
    ScreenModes modes;
    bool iap_mode = false; // the shop panel is in

    HintBanner hints;
    GaragePointer pointer;
    OrbitCamera orbit;
    Showroom showroom{*this};
    CarMarket market{*this};
    SettingsScreen settings{*this};
    OnlineLobby lobby{*this};
    PartShop parts{*this};
    FitmentScreen fitment{*this};
    PerformanceShop performance{*this};
    PaintShop paint{*this};
    VinylBrowser vinyl_browser{*this};
    VinylEditor vinyl_editor{*this};
    Shop shop{*this};
    PrizeDesk prizes{*this};
    EarningsPopup earnings{*this};

    // Set by the scene.
    Handle<Node> Main, Online, Settings, CarsMenu, Customization, Customization_Part;
    Handle<Node> body_menu, performance_menu, livery_editor_menu, paint_menu, adjust_menu;
    Handle<Node> playsingleSubmenu;
    Handle<Node> global_loading, global_loading_icon;
    Handle<ui::TextField> player_name;
    Handle<ui::Text> current_car_text, level_text, bank_text;
    Handle<ui::Slider> exp_bar;
    Handle<RateUsWindow> rateUsWindow; // optional
    Handle<Levels::MenuLevelController> ladder;
    std::vector<Handle<Node>> hidePCobjects, showPCobjects; // where the platform has no ads

private:
    void PrepareProfile();
    void AdaptToPlatform();
    void OpenPendingScreen();
    void ShowEntryAd(bool first_launch);

    void ShowPanels();
    void ShowCurrentCar();
    void BackFromCars();
    void BackFromTuning();

    void HandleTaps();
    void Clicked_Touch();

    Handle<LevelManager> level_manager;
};

} // namespace sidestreet

/*
 * Runs the garage from step to step and from frame to frame, keeps the bank, and sends the player
 * out to the city. OnStep passes the step on to the screens whose mode flag is set, OnFrame
 * answers taps and zoom, and both bring the panels in line with the flags. Income and payments
 * meet in AddCashToBank, which saves and shows the new sum through ResetBank. GoSingle and
 * GoTestDrive both leave through LoadScene, with the loading overlay already up.
 */
#include "game/garage/menu.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/queries.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/common/save_keys.h"
#include "game/common/tags.h"
#include "game/economy/fuel_system.h"
#include "game/services/ads_service.h"
#include "game/services/level_manager.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr float kSpinnerTurn = -8; // degrees a step
constexpr float kFlashSeconds = 0.2f;
constexpr float kFlashOpacity = 0.3f;

} // namespace

void Menu::OnStep() {
    ShowPanels();
    if (modes.online_mode) lobby.Step();
    shop.Step();
    hints.Step();
    if (global_loading->active()) global_loading_icon->Rotate({0, 0, kSpinnerTurn});
    if (modes.paint_mode) paint.Step();
    if (modes.customization_part_mode) parts.StepCarousel();
    if (modes.cars_mode) market.StepCarousel();
    parts.StepDissolve();
    if (modes.livery_editor_mode) vinyl_editor.selected() ? vinyl_editor.Step() : vinyl_browser.Step();
    if (modes.performance_mode) performance.Step();

    // The order matters: the orbit is given the pointer's `moves_final` from this same step, and
    // the vinyl editor follows the camera only after the orbit has had its turn.
    pointer.Step(modes, vinyl_editor.grip());
    orbit.Step(modes, vinyl_editor.grip(), pointer.moves_final);
    vinyl_editor.FollowCamera();
}

void Menu::OnFrame() {
    HandleTaps();
    orbit.Zoom(modes);
    // Also here, so that the buttons of a screen that was just left cannot be pressed again before the next step.
    ShowPanels();
}

// With a vinyl selected, a press acts at once and lifting the pointer releases it; otherwise only
// a tap counts.
void Menu::HandleTaps() {
    if (!vinyl_editor.selected()) {
        if (pointer.Tapped()) Clicked_Touch();
    } else if (GaragePointer::Pressed()) {
        Clicked_Touch();
    } else if (!Input::PointerHeld()) {
        vinyl_editor.Release();
    }
}

void Menu::Clicked_Touch() {
    // Only the topmost control counts: one tap does one thing, and nothing answers through an ad or the shop.
    const ui::Control* control = ui::ControlAt(Input::PointerPosition());
    if (!control) return;
    if (modes.performance_mode) {
        performance.Tap(control->node());
    } else if (modes.livery_editor_mode) {
        vinyl_editor.selected() ? vinyl_editor.Grab(control->node()) : vinyl_browser.Tap(control->node());
    }
}

void Menu::ResetBank() {
    SaveBridge::SetIntOP(keys::kBank, bank);
    bank_text->text = FormatGrouped(bank) + " C";
    level_text->text = std::to_string(level_manager->player_lever) + " LVL";
    // Kept at 1 or more, so that a `max_exp` of 0 does not lead to a division by zero. With 50 of
    // 200 points the bar stands at 0.25; whole-number division would give 0.
    const int needed = std::max(level_manager->max_exp, 1);
    exp_bar->SetValue(static_cast<float>(level_manager->player_exp) / static_cast<float>(needed));
}

void Menu::AddCashToBank(int cash) {
    bank = SaturatingAdd(bank, cash);
    ResetBank();
}

bool Menu::Pay(int price) {
    // A price equal to the bank is accepted: 500 coins pay for 500 and leave 0.
    if (bank < price) {
        GoIAP();
        BuyMisteryBoxPanelToggle(false);
        return false;
    }
    AddCashToBank(-price);
    return true;
}

void Menu::AddFuel() {
    FuelSystem::AddToFuelCount(Shop::kFuelPack);
}

void Menu::SetPlayerName(const std::string& val) {
    SaveBridge::SetStringOP(keys::kPlayerName, val);
}

void Menu::FlashLoading() {
    global_loading->Require<ui::Group>().opacity = kFlashOpacity;
    global_loading->SetActive(true);
    Start(close_loading());
}

Routine Menu::close_loading() {
    co_await Seconds{kFlashSeconds};
    global_loading->SetActive(false);
    // Full opacity has to come back, since the same overlay covers the real scene loads.
    global_loading->Require<ui::Group>().opacity = 1;
}

bool Menu::TryStartRace() const {
    const FuelSystem* fuel = World::Find<FuelSystem>();
    // A scene without a fuel system puts no limit on races.
    return !fuel || fuel->CanStartRace();
}

void Menu::UnlockDailyReward() const {
    SaveBridge::SetBoolOP(keys::kDailyRewardUnlocked, true);
}

void Menu::GoSingle() {
    using Services::AdPlacement;
    // Fuel is asked about first: without it RequireCar is not reached, and RequireCar changes the
    // screen when no car is on display.
    if (!TryStartRace() || !RequireCar()) return;
    UnlockDailyReward();
    global_loading->SetActive(true);
    const AdPlacement placement = SaveBridge::GetBoolOP(keys::kTutorialCompleted, false)
                                      ? AdPlacement::StartGameplaySceneInterstitial
                                      : AdPlacement::StartGameplaySceneTutorialInterstitial;
    Services::AdsService::ShowInterstitial(placement,
                                           Guard([this] { Start(LoadScene(std::string(scenes::kOpenCity))); }));
}

void Menu::GoTestDrive(int fromMarket) {
    Log::Info("<color=green>TEST_DRIVE_REWARD </color>");
    global_loading->SetActive(true);
    SaveBridge::SetIntOP(keys::kTestDriveMode, 1);
    // When the drive does not start from the market, the saved car is left as it was.
    if (fromMarket == 1) SaveBridge::SetIntOP(keys::kTestDriveCar, market.c_car);
    Start(LoadScene(std::string(scenes::kOpenCity)));
}

// `name` is taken by value because the routine is suspended before using it, and a caller's
// temporary would be gone by then.
Routine Menu::LoadScene(std::string name) {
    co_await NextFrame{}; // lets the overlay appear
    World::LoadScene(name);
}

} // namespace sidestreet

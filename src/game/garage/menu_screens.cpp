// The way from one screen of the garage to another.
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/garage/levels/menu_level_controller.h"
#include "game/garage/market/garage_slots.h"
#include "game/garage/menu.h"

namespace sidestreet {

// The mode flags decide what is seen: other code changes a flag, and this brings the panels into
// line. A panel switched directly would be set back on the next step or frame.
void Menu::ShowPanels() {
    Main->SetActive(modes.main_mode);
    Online->SetActive(modes.online_mode);
    CarsMenu->SetActive(modes.cars_mode);
    Settings->SetActive(modes.settings_mode);
    Customization->SetActive(modes.customization_mode);
    body_menu->SetActive(modes.body_mode);
    Customization_Part->SetActive(modes.customization_part_mode);
    performance_menu->SetActive(modes.performance_mode);
    livery_editor_menu->SetActive(modes.livery_editor_mode);
    paint_menu->SetActive(modes.paint_mode);
    adjust_menu->SetActive(modes.adjust_mode);
}

void Menu::ShowCurrentCar() {
    if (car) current_car_text->text = car->listing.Car_Model;
}

bool Menu::RequireCar() {
    if (car) return true;
    CloseScreens();
    market.my_cars > 0 ? market.GoCars() : market.GoNewCars(0);
    return false;
}

void Menu::GoCustomization() {
    if (!RequireCar()) return;
    modes.main_mode = false;
    modes.customization_mode = true;
}

void Menu::PlaySingleSubmenuToggle(bool open) {
    playsingleSubmenu->SetActive(open);
    if (car) car->rig.shadow->SetActive(!open);
}

void Menu::Back() {
    // An open shop uses up this Back, so the screen beneath it stays as it is.
    if (std::exchange(iap_mode, false)) return;

    if (modes.online_mode) lobby.Close();
    if (modes.cars_mode) BackFromCars();
    if (std::exchange(modes.settings_mode, false)) modes.main_mode = true;
    if (std::exchange(modes.customization_mode, false)) modes.main_mode = true;
    // Comes last because it sets `customization_mode`: ahead of the check above, a single Back
    // would fall through from a tuning screen to the main one.
    if (modes.Tuning()) BackFromTuning();
}

void Menu::BackFromCars() {
    // Until the player owns a car there is nowhere to go back to.
    if (garage_slots::FirstCarBought()) {
        if (market.new_car_mode) {
            market.GoCars();
        } else {
            modes.cars_mode = false;
            modes.main_mode = true;
            // The current car goes back on display before its name is read from `car`.
            showroom.SpawnCurrentCar();
            ShowCurrentCar();
        }
    }
    market.card.ResetPriceColor();
}

void Menu::BackFromTuning() {
    // A selected vinyl uses up this Back too, and the modes are left alone here.
    if (modes.livery_editor_mode && vinyl_editor.selected()) return vinyl_browser.DropVinyl();

    modes.body_mode = false;
    if (modes.customization_part_mode) parts.Close();
    if (modes.performance_mode) performance.Close();
    if (modes.livery_editor_mode) vinyl_browser.Close();
    if (modes.paint_mode) paint.Close();
    if (modes.adjust_mode) fitment.Close();
    modes.main_mode = false;
    modes.customization_mode = true;
}

// `cars_mode` is left out of the loop's condition, since Back keeps the player on that screen
// until a first car is bought and the loop would not end. From the settings with the shop in, it
// takes two turns: the first clears `iap_mode`, the second `settings_mode`.
void Menu::CloseScreens() {
    if (modes.levels_mode) ladder->LevelsPanelToggle(false);
    PlaySingleSubmenuToggle(false);
    while (modes.Tuning() || modes.customization_mode || modes.settings_mode || modes.online_mode) Back();
}

} // namespace sidestreet

/*
 * Plays the garage through its on-screen controls, on a save written beforehand. `Own` fills that
 * save, `EnterGarage` waits for the menu and clears what covers it, and `Tap` and `LeadHandleTo`
 * then act as the player's pointer.
 */
#include "support/garage_test.h"

#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "game/common/save_keys.h"
#include "game/common/tags.h"
#include "game/services/rate_us_window.h"

namespace sidestreet {

void GarageTest::Own(std::initializer_list<std::string_view> models, int bank) {
    int slot = 0;
    // Slots are numbered from 0 in the order given, so a model listed twice fills two slots.
    for (const std::string_view model : models) SaveBridge::SetStringOP(CarKeys::SlotName(slot++), model);
    SaveBridge::SetIntOP(keys::kBank, bank);
    SaveBridge::SetIntOP("NewGame", 1);
    SaveBridge::SetIntOP(keys::kNewCar, 1);
    SaveBridge::SetBoolOP(keys::kTutorialCompleted, true);
    SaveBridge::SetIntPP(RateUsWindow::RatedKey, 1);
}

void GarageTest::EnterGarage() {
    AwaitScene(scenes::kMenu);
    ClosePopups();
}

void GarageTest::ClosePopups() {
    // Closing one popup may uncover another, so passes repeat until one finds nothing to close.
    for (bool closed = true; closed;) {
        closed = false;
        for (const char* close : {"Dismiss", "CloseRacingResults", "DailyRewardPanelToggleWithAd:false", "ClosePopup",
                                  "BoxPurchaseRequestPopupToggle:false"}) {
            if (!game->Reachable(close)) continue;
            game->Tap(close);
            game->Run(0.3);
            CloseAd();
            closed = true;
        }
    }
}

void GarageTest::Tap(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
        // The result is not checked: after the time limit the tap is tried all the same.
        game->RunUntil([&] { return !CloseAd() && game->Reachable(control); }, 2);
        game->Tap(control);
        game->Run(0.05);
    }
}

void GarageTest::LeadHandleTo(Vec2 pixel) {
    const Node& handle = *menu().vinyl_editor.vinyl_controller;
    Vec2 pointer = game->Locate("vinyl_controller");
    game->Down(pointer);
    // The handle runs ahead of a mouse, so each move goes a quarter of the way that is left.
    for (int move = 0; move < 80 && glm::distance(ui::LocalToScreen(handle, {}), pixel) > 2; ++move) {
        // Each step is measured from where the handle really is. If it moves twice as far as the
        // pointer, 100 pixels left become 50, since the pointer goes 25, and then 25. It stops
        // within 2 pixels or after 80 moves.
        pointer += (pixel - ui::LocalToScreen(handle, {})) / 4.0f;
        game->Move(pointer);
        game->Run(0.1);
    }
}

Menu& GarageTest::menu() {
    return *Handle<Menu>(World::Find<Menu>());
}

} // namespace sidestreet

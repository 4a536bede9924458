/*
 * Writes the result rows from cars already in their finishing order: rivals get a random name, the
 * player a fixed one and its own colour.
 */
#include "game/drive/race/finish_list.h"

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/race/race.h"

namespace sidestreet {

const std::string& NamesSO::GetRandomName() const {
    return Random::Pick(names);
}

namespace UI {

void FinishListCell::Initialize(const std::string& playerNameText, const std::string& carNameText, Color cellColor) {
    playerName->text = playerNameText;
    carName->text = carNameText;
    playerName->style.color = carName->style.color = place->style.color = cellColor;
}

void FinishPlayerListController::FillList(const std::vector<Handle<Car>>& cars, int playerPlace) {
    for (int i = 0; i < std::ssize(cells); ++i) {
        FinishListCell& cell = *cells[i];
        // Rows beyond the number of cars are hidden and skipped before cars[i] is read: with 4
        // cars and 6 cells, cells 4 and 5 go dark. Cars beyond the last cell get no row.
        cell.node().SetActive(i < std::ssize(cars));
        if (i >= std::ssize(cars)) continue;
        if (i == playerPlace) {
            // The player's car comes from gameplayUi, so only its index matters here.
            cell.Initialize("YOU", gameplayUi->car->listing.Car_Model, playerCellColor);
        } else {
            cell.Initialize(names.GetRandomName(), cars[i]->listing.Car_Model, defaultCellColor);
        }
    }
}

void FinishPlayerListController::Test() {
    std::vector<Handle<Car>> cars = gameplayUi->current_race->cars;
    cars.resize(std::min<size_t>(cars.size(), 3));
    FillList(cars, 1);
    ToggleList(true);
}

} // namespace UI
} // namespace sidestreet

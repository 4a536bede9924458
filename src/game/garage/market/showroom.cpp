/*
 * Puts one car at a time on display and keeps it in menu_.car. Market indices run through the
 * catalogue first and then the mods, while garage slots are turned into catalogue indices by model
 * name. Each spawn goes through Place, which destroys the previous car, and calls EnsureSetUp only
 * after the node has its name.
 */
#include "game/garage/market/showroom.h"

#include "engine/scene/world.h"
#include "game/car/car.h"
#include "game/car/mod_manager.h"
#include "game/garage/market/garage_slots.h"
#include "game/garage/menu.h"

namespace sidestreet {

int Showroom::ModelCount() const {
    return static_cast<int>(menu_.cars.size() + car_mods.size());
}

const std::string& Showroom::ModelAt(int index) const {
    // With 20 catalogue cars, index 22 is mod 2. Past the last mod, at() throws.
    return index < std::ssize(menu_.cars) ? menu_.cars.at(index) : car_mods.at(index - menu_.cars.size());
}

std::optional<int> Showroom::CatalogueIndexOf(std::string_view model) const {
    const auto found = std::ranges::find(menu_.cars, model);
    if (found == menu_.cars.end()) return std::nullopt;
    return static_cast<int>(found - menu_.cars.begin());
}

void Showroom::SpawnCurrentCar() {
    SpawnMyCar(garage_slots::Selected());
}

void Showroom::SpawnMyCar(int slot) {
    const std::optional<int> index = CatalogueIndexOf(garage_slots::ModelIn(slot));
    // A slot whose model is not in the catalogue leaves the display empty.
    index ? SpawnCar(*index, slot) : Clear();
}

void Showroom::SpawnCar(int index, int slot) {
    Car& car = Place(Car_List::TemplateOf(menu_.cars[index]));
    car.node().SetName(CarKeys::SlotName(slot));
    car.EnsureSetUp();
}

void Showroom::SpawnNewCar(int index) {
    // Negative for a catalogue car, otherwise the position among the mods.
    const int mod_index = index - static_cast<int>(menu_.cars.size());
    if (mod_index < 0) {
        Car& car = Place(Car_List::TemplateOf(menu_.cars.at(index)));
        car.node().SetName(CarKeys::PreviewName(car.listing.Car_Model));
    } else {
        Car& car = Place(Mod_Manager::kTemplate);
        car.node().SetName("CAR_TEMP" + car.listing.Car_Model);
        // All mods share one template, so the index and model name are filled in here, before
        // set-up runs.
        car.mod_index = mod_index;
        car.listing.Car_Model = ModelAt(index);
    }
    menu_.car->EnsureSetUp();
}

void Showroom::Clear() {
    if (menu_.car) menu_.car->node().Destroy();
}

Car& Showroom::Place(std::string_view car_template) {
    Clear();
    menu_.car = World::Instantiate(car_template, spawn->pose()).Require<Car>();
    // A car on display is not for driving.
    menu_.car->Driveble = false;
    return *menu_.car;
}

} // namespace sidestreet

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "game/garage/fwd.h"

namespace sidestreet {

/// Puts a car on display, set up and ready to be read. An index counts through the catalogue and then the mod cars.
class Showroom {
public:
    explicit Showroom(Menu& menu) : menu_(menu) {}

    int ModelCount() const;
    const std::string& ModelAt(int index) const;
    /// Among the catalogue's models alone.
    std::optional<int> CatalogueIndexOf(std::string_view model) const;

    /// Leaves the floor empty when the slot holds no model of the catalogue.
    void SpawnMyCar(int slot);
    void SpawnCurrentCar();
    /// A preview, as the model leaves the factory.
    void SpawnNewCar(int index);

    // Set by the scene.
    Handle<Node> spawn;
    std::vector<std::string> car_mods;

private:
    void SpawnCar(int index, int slot);
    void Clear();
    Car& Place(std::string_view car_template);

    Menu& menu_;
};

} // namespace sidestreet

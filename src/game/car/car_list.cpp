/*
 * Fills two parallel lists, so one index gives a model's name and icon; loading again replaces
 * both.
 */
#include "game/car/car_list.h"

#include <algorithm>

namespace sidestreet {

void Car_List::Load_Cars(std::vector<CarListing> models) {
    std::ranges::stable_sort(models, {}, &CarListing::price);
    cars.clear();
    cars_icons.clear();
    for (const CarListing& model : models) {
        cars.push_back(model.Car_Model);
        cars_icons.push_back(model.car_icon);
    }
}

} // namespace sidestreet

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// What the market knows of a model.
struct CarListing {
    std::string Car_Model; // the same as its template's name
    int price = 0;         // coins
    bool isPriceInRealMoney = false;
    std::string priceInRealMoney; // as it is shown
    std::string carModelToIAP;    // the store's product
    bool isPriceInVideoViews = false;
    Sprite car_icon;
};

/// The catalogue, in the market's order.
class Car_List final : public Component {
public:
    /// The template of a model.
    static std::string TemplateOf(std::string_view model) { return "Cars/" + std::string(model); }

    /// Lists the models from the cheapest up; those of one price stay in the order given.
    void Load_Cars(std::vector<CarListing> models);

    std::vector<std::string> cars;
    std::vector<Sprite> cars_icons;
};

} // namespace sidestreet

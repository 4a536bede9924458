#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/car/looks/car_data.h"

namespace sidestreet {

/// The field names are the keys, in the order of the fields.
std::string ToJson(const CarRecords::car_data& data);

/// Empty unless every field is there with a number of its kind and of a sane size, and the vinyls fit a car's slots.
std::optional<CarRecords::car_data> CarDataFromJson(std::string_view text);

} // namespace sidestreet

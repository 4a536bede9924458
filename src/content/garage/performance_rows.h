#pragma once

#include <array>
#include <string_view>

#include "game/economy/performance_stages.h"

namespace sidestreet::content {

struct PerformanceRow {
    std::string_view name; // part of a saved key
    StageStats stats;
};

/// Fully bought they add 350 hp and 60 grip, and take off 60 weight, a fifth of the car.
inline constexpr std::array<PerformanceRow, 8> kPerformanceRows{{
    {"Engine", {.power_increase = 30, .price = 3000}},
    {"Turbo", {.power_increase = 25, .price = 2600}},
    {"Exhaust", {.power_increase = 15, .price = 1500}},
    {"Nitro", {.power_increase = 40, .price = 2400, .nos = true}},
    {"Brakes", {.price = 1200, .brake_power = 10}},
    {"Tyres", {.price = 1800, .grip_increase = 12}},
    {"Weight", {.price = 2000, .weight_reduce = 12}},
    {"Gearbox", {.price = 1000, .shift_time_reduce = 8}},
}};

/// Of a row's picture, on its card and wherever it is shown as a prize. It stands at the centre.
inline constexpr Vec2 kPerformanceIconSize{72, 72};

} // namespace sidestreet::content

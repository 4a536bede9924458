#pragma once

#include <array>
#include <span>
#include <string_view>

#include "content/cars/bodies.h"
#include "content/sounds/engine_voice.h"

namespace sidestreet::content {

/// Rear grip over the drift angle. It has to rise steeply: a flat curve either never slides or always spins.
struct SlipProfile {
    float straight = 0.65f; // grip when running straight
    float loose = 0.65f;    // grip at `opens`
    float opens = 0.25f;    // share of 90 on the drift angle's scale
    float firm = 2.2f;      // grip from `catches` on
    float catches = 0.45f;  // likewise a share of 90
};

struct CarModel {
    enum class Payment { kCoins, kVideos, kMoney };

    std::string_view name;
    BodyId body;
    int price; // coins; it orders the market and prices the parts, however the car is paid for
    Payment payment = Payment::kCoins;
    std::string_view money_price; // as it is shown

    int power;                  // hp
    float mass = 2000;          // kg as simulated; the garage shows 63 % of it
    float peak_power = 0.85f;   // the pitch at which it pulls hardest
    std::array<float, 6> gears; // ratios
    float rear_drive_share = 0.85f;
    bool turbo = false;
    bool antilag = false;
    bool launch_control = false;
    SlipProfile slip;
    EngineVoice voice;
};

/// In ascending price. Saves hold indices into it, so it only ever grows at the end.
std::span<const CarModel> Catalogue();

} // namespace sidestreet::content

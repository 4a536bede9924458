#pragma once

#include <array>
#include <span>
#include <string_view>

#include "content/cars/bodies.h"
#include "content/sounds/engine_voice.h"

namespace sidestreet::content {

/// Rear grip over the drift angle, whose 0 to 90 counts here as 0 to 1. A flat curve either never slides or always
/// spins. This one is high when straight, so that the car is calm; dips, so that a slide once begun carries on; and
/// then rises steeply to catch it. A held drift settles between `opens` and `catches`.
struct SlipProfile {
    float straight; // grip at no angle
    float loose;    // grip at `opens`
    float opens;
    float firm; // grip from `catches` on
    float catches;
};

struct CarModel {
    enum class Payment { kCoins, kVideos, kMoney };

    std::string_view name;
    BodyId body;
    int price; // coins; it orders the market and prices the parts, however the car is paid for
    Payment payment = Payment::kCoins;
    std::string_view money_price; // as it is shown

    int power;                  // hp
    float mass;                 // kg as simulated; the garage shows 63 % of it
    float peak_power;           // the pitch at which it pulls hardest
    float redline_power;        // the share of that left at 7000 rpm
    std::array<float, 6> gears; // ratios
    float rear_drive_share;
    int steer_lock;  // degrees
    float slickness; // the tyres' grip is divided by 1 + this
    bool turbo = false;
    bool antilag = false;
    bool launch_control = false;
    SlipProfile slip;
    EngineVoice voice;
};

/// In ascending price. Saves hold indices into it, so it only ever grows at the end.
std::span<const CarModel> Catalogue();

} // namespace sidestreet::content

/*
 * Turns a car's engine and mass into the texts and the two lines of the performance graph.
 */
#include "game/garage/tuning/dyno.h"

#include <fmt/core.h>

#include "engine/core/text_format.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/polyline.h"
#include "engine/ui/text.h"
#include "game/car/car.h"

namespace sidestreet {

std::string PowerText(int horsepower) {
    return fmt::format("{} kw / {} hp", FormatFixed(horsepower * 0.75), horsepower);
}

std::string WeightText(float mass) {
    // Pounds come from the truncated kilograms, so the two figures agree: a mass of 1000 shows 630
    // kg and 1386 lbs.
    const int kilograms = TruncateToInt(mass * 0.63f);
    return fmt::format("{} kg / {} lbs", kilograms, FormatFixed(kilograms * 2.2));
}

void Dyno::ResetDynoGraph(const Car& car) {
    const int power = SaturatingAdd(car.engine.SHP, car.engine.THP);
    performance_power->text = PowerText(power);
    weight_text->text = WeightText(car.rig.carRigidBody->mass());

    const size_t count = dyno_hp->points.size();
    for (size_t i = 0; i < count; ++i) {
        const auto x = static_cast<float>(i);
        // Stops short of 1: with 10 points the last one is at 0.9.
        const float revs = x / static_cast<float>(count);
        const float height = car.engine.HP(revs) * static_cast<float>(power) / kHorsepowerPerUnit;
        dyno_hp->points[i] = {x, height};
        // The torque line needs at least as many points as the power line, whose count drives the
        // loop.
        dyno_nm->points.at(i) = {x, height * nm_curve(revs)};
    }
}

void Dyno::ShowLines(bool shown) {
    dyno_hp->node().SetActive(shown);
    dyno_nm->node().SetActive(shown);
}

} // namespace sidestreet

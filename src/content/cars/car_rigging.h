#pragma once

#include "content/cars/catalogue.h"

namespace sidestreet {
class Car;
class MeshDamage;
} // namespace sidestreet

// The pieces that car_template.cpp puts a car together from.
namespace sidestreet::content {

/// The engine, exhaust, turbo and gearbox sounds, and the flames at `tailpipe`.
void AddDrivetrainEffects(Car& car, const CarModel& model, Node& tailpipe);

/// The gun, the wreck's fire, and the effects of a crash.
void AddCombatGear(Car& car, BodyId body);

/// Hangs a part on a hinge that a hard crash breaks.
void MakeBreakable(const LoosePart& part, MeshDamage& damage);

/// The template of a livery canvas.
void BuildLiveryCanvas(Node& root);

} // namespace sidestreet::content

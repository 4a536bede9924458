#pragma once

#include "content/cars/bodies.h"
#include "engine/core/color.h"

namespace sidestreet::content {

/// Hangs a car that is only to be looked at on `root`: the stock body in plain paint, on its stock wheels.
BodyNodes AddShowCar(Node& root, BodyId body, Color paint);

/// The paint that a body wears in pictures.
Color ShowColor(BodyId body);

/// Hangs a rim set on `parent` that shows one rim, in `tint`.
Node& AddShowWheel(Node& parent, int rim, Color tint);

} // namespace sidestreet::content

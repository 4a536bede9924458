#pragma once

#include "engine/render/texture.h"

namespace sidestreet::content {

/// The side of the square that the map picture covers, centred on the origin.
inline constexpr float kCityMapMetres = 1300;

class Painter;

/// Draws land, water and streets, for a painter whose coordinates are world x and z.
void PaintCityPlan(Painter& painter);

/// The city from above, with +x to the right and +z up.
Sprite CityMapPicture();

} // namespace sidestreet::content

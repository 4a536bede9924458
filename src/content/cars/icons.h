#pragma once

#include "content/cars/bodies.h"
#include "engine/render/texture.h"

// Pictures of the real models on a clear background, drawn when first shown. Making one needs a world.
namespace sidestreet::content {

/// Twice as wide as high.
Sprite CarIcon(BodyId body);
/// Square.
Sprite RimIcon(int rim);

} // namespace sidestreet::content

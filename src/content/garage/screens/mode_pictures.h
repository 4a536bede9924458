#pragma once

#include "engine/render/texture.h"

// Backdrops for the cards of the play menu, 20 wide to 13 high. A car is set in front of each.
namespace sidestreet::content {

Sprite SkylinePicture();
Sprite DriftLotPicture();

} // namespace sidestreet::content

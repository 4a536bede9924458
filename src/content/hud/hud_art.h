#pragma once

#include "engine/render/texture.h"

/// White pictures for the HUD to tint. The arrows point up.
namespace sidestreet::content::hud {

Sprite DiscSprite();
/// A dart with a dark rim, for cars on the map.
Sprite DartSprite();
Sprite GuidanceSprite();

} // namespace sidestreet::content::hud

#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace sidestreet::content {

/// Square sprites, all white but for the emojis. Saves hold indices into the sets, so they only ever grow at the end.
struct VinylSets {
    std::vector<Sprite> shapes;
    std::vector<Sprite> numbers;
    std::vector<Sprite> logos;
    std::vector<Sprite> patterns;
    std::vector<Sprite> other;
    std::vector<Sprite> emojis;
};

const VinylSets& VinylSprites();

/// Scratched paint: the picture of a livery's "damage" image.
Sprite DamageMarkSprite();

} // namespace sidestreet::content

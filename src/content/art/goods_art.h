#pragma once

#include "engine/render/texture.h"
#include "game/common/prize.h"

// Pictures of what the shop sells and the ads praise. All are square.
namespace sidestreet::content::goods {

Color BoxColor(BoxType type);
Sprite ClosedBox(BoxType type);
/// The two halves of `ClosedBox`, each where it stands in that picture.
Sprite OpenBox(BoxType type);
Sprite BoxLid(BoxType type);

/// A heap of coins, from 0 (a handful) to 2 (a fortune).
Sprite Coins(int heap);
Sprite FuelCan();
Sprite NoAds();

// White, to take a tint behind a prize.
Sprite Rays();
Sprite Glow();

} // namespace sidestreet::content::goods

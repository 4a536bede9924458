#pragma once

#include "engine/render/texture.h"

namespace sidestreet::content::city {

/// The upper storeys of a building. All but the bricks are pale, to take a tint.
enum class Facade { CurtainWall, Ribbon, Piers, Brick, Stucco, Ashlar, Balconies, Seaside, Sheeting, Warehouse };
constexpr int kFacadeCount = 10;

struct FacadeGrid {
    int cells;    // bays across one repeat of the texture, and storeys up it
    float bay;    // m
    float storey; // m
};

FacadeGrid GridOf(Facade facade);
TextureRef PaintFacade(Facade facade);

} // namespace sidestreet::content::city

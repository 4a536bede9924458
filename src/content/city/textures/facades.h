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

/// What stands out of the wall, where the painting has wall and not window: piers between the bays and a ledge along
/// each storey. Shares are of a bay across and of a storey up from its floor.
struct FacadeRelief {
    float pier_width = 0; // centred on the joint between two bays; 0 for none
    float pier_depth = 0; // m
    float ledge_from = 0;
    float ledge_height = 0; // 0 for none
    float ledge_depth = 0;  // m
};

FacadeGrid GridOf(Facade facade);
FacadeRelief ReliefOf(Facade facade);
TextureRef PaintFacade(Facade facade);

} // namespace sidestreet::content::city

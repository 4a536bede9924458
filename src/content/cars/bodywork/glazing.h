#pragma once

#include "content/cars/bodywork/design.h"

// The windows of a cabin. `top` is its arches from the cowl back, each from the centre line to the roof rail; `side`
// pairs each arch's rail with its point on the waist.
namespace sidestreet::content::bodywork {

Finish GlassOf(const CabinDesign& cabin, Detail detail);
/// Cuts the side windows into the flank of the cabin, and adds their posts and surround.
void GlazeSide(Shell& shell, const Design& design, const Grid& side, Detail detail);
/// The black band round the pane between two arches, which also rounds its corners.
Shell PaneBorder(const Grid& top, int first, int last, int columns, Vec2 end_widths);
/// The third brake lamp, along the top of the rear window.
Shell HighBrakeLamp(const Row& window_top, const Row& below);
/// All that an open car has of a cabin.
Shell FramedWindscreen(const Design& design, const Grid& top, Detail detail);

} // namespace sidestreet::content::bodywork

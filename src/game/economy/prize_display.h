#pragma once

#include "game/common/prize.h"
#include "game/economy/ui_types.h"

namespace sidestreet {

class Node;

/// Shows a prize's icon and name. An engine prize brings its own place and size; any other is centred at
/// `default_size`.
void ShowPrize(const Prize& prize, ui::Image& icon, ui::Text& caption, Vec2 default_size);

/// The scale of a cell in a horizontal strip: 1 at the middle of the viewport, falling to 0 at `reach` from it.
float StripCellScale(const Node& content, const Node& cell, float half_of_viewport, float reach);

/// The normalized scroll position that brings cell `index` of `count` to the middle of such a strip.
float StripPositionOfCell(int index, int count);

} // namespace sidestreet

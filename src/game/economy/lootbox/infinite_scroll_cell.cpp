/*
 * Shows one prize in a cell and shrinks the cell with its distance from a given centre.
 */
#include "game/economy/lootbox/infinite_scroll_cell.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/economy/prize_display.h"

namespace sidestreet::LootboxMechanic {

void InfiniteScrollCell::FillCell(const Prize* prize) {
    if (!prize) throw std::invalid_argument("prize is null!");
    ShowPrize(*prize, *prizeImage, *prizeInfo, defaultSizeDelta);
}

void InfiniteScrollCell::RecalculateScaleBasedOnCurrentPosition(Vec2 centre) {
    // The scale is 1 at the centre; with a normalizedSize of 200, a distance of 50 gives 0.75.
    cellRectTransform->SetLocalScale(1 - std::abs(glm::distance(centre, ui::CanvasPosition(node())) / normalizedSize));
}

} // namespace sidestreet::LootboxMechanic

#pragma once

#include "engine/scene/component.h"
#include "game/common/prize.h"
#include "game/economy/ui_types.h"

namespace sidestreet::LootboxMechanic {

/// One prize on the reel or in the showcase.
class InfiniteScrollCell : public Component {
public:
    /// Throws when given no prize.
    void FillCell(const Prize* prize);
    /// `centre` is in canvas units. The scale goes below 0 beyond `normalizedSize`.
    void RecalculateScaleBasedOnCurrentPosition(Vec2 centre);
    void CalculateSizeFactor(float width) { normalizedSize = sizeFactor * width; }

    float sizeFactor = 1;
    Handle<ui::Text> prizeInfo;
    Handle<ui::Image> prizeImage;
    Handle<Node> cellRectTransform;      // what the reel scales
    Handle<Node> sizePanelRectTransform; // what the showcase scales
    Vec2 defaultSizeDelta{0};            // of the icon

private:
    float normalizedSize = 1; // the distance at which the scale reaches 0
};

} // namespace sidestreet::LootboxMechanic

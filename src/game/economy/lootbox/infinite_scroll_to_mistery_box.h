#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/common/prize.h"
#include "game/economy/ui_types.h"

namespace sidestreet::LootboxMechanic {

class InfiniteScrollCell;

/// The prize reel. It looks endless because each time it has moved on by a cell, the first cell goes to the end and the
/// view jumps back. Speeds are in the scroll view's normalized position per second.
class InfiniteScrollToMisteryBox : public Component {
public:
    static constexpr float NORMALIZED_SCROLL_CENTER = 0.5f;

    /// Spins, showing prizes of the box, until `prizeWon` stands in the middle.
    void StartScroll(const Data::Box& box, const Prize& prizeWon, std::function<void()> onScrollComplete);

    void OnCreate() override;

    Handle<ui::ScrollView> scrollRect;
    float scrollSpeed = 1;        // at the start
    float stopSpeed = 1;          // lost every second
    float physicalScaleValue = 1; // the jump back, in cells' shares of the content
    float scrollRectWidth = 1;    // what the cells' `sizeFactor` is a share of

private:
    Routine Spin(std::function<void()> onScrollComplete);
    void Recycle(const Node* landing);
    void FillAtRandom(InfiniteScrollCell& cell) const;

    std::vector<Handle<InfiniteScrollCell>> infiniteScrollCells;
    float oneChildNormalizedScale = 0;
    Data::Box currentBox;
    Prize currentPrizeWon;
};

} // namespace sidestreet::LootboxMechanic

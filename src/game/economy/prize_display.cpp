/*
 * Fills a prize's icon and caption, and does the arithmetic for a horizontal strip of prize cells.
 */
#include "game/economy/prize_display.h"

#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace sidestreet {

void ShowPrize(const Prize& prize, ui::Image& icon, ui::Text& caption, Vec2 default_size) {
    const bool engine = prize.type == PrizeType::Engine;
    ui::SetAnchoredPosition(icon.node(), engine ? prize.iconPostion : Vec2{0});
    ui::SetSizeDelta(icon.node(), engine ? prize.iconSizeDelta : default_size);
    icon.sprite = prize.prizeSprite;
    caption.text = prize.prizeName;
}

float StripCellScale(const Node& content, const Node& cell, float half_of_viewport, float reach) {
    // The cell is in the middle when this is 0; with a reach of 200, a cell 50 away gets 0.75.
    const float offset = half_of_viewport - ui::AnchoredPosition(content).x - ui::AnchoredPosition(cell).x;
    return 1 - std::min(std::abs(offset / reach), 1.0f);
}

float StripPositionOfCell(int index, int count) {
    // The count is a divisor and must be above 0. For 10 cells, the first gives about 0.036 and
    // the last 0.967.
    const float share = Clamp01((index + 1.0f) / count);
    return (share + index - (0.66f * share - 0.33f)) / count;
}

} // namespace sidestreet

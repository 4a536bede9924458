/*
 * Fills the cells of the reward calendar and moves and scales the strip they sit on. The widths
 * measured in OnStart serve the scaling that OnFrame repeats, as scrolling shifts the cells.
 */
#include "game/economy/daily_reward/daily_reward_cells.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/economy/prize_display.h"

namespace sidestreet::DailyReward {

void DailyRewardCell::Initilize(int day, const DayReward& reward, bool isOpen, bool showX2) {
    dayText->text = fmt::format("DAY {}", day);
    cover->SetActive(!isOpen);

    // An amount of 0 hides the element and leaves its texts alone. With showX2, 50 coins read "50
    // C" and "100 C" with the x2 mark.
    const auto fill = [showX2](Node& element, ui::Text& count, ui::Text& doubled, int amount, std::string_view unit) {
        element.SetActive(amount > 0);
        if (!element.active()) return;
        count.text = fmt::format("{}{}", amount, unit);
        doubled.text = showX2 ? fmt::format("{}{} <i>x2</i>", SaturatingAdd(amount, amount), unit) : "";
    };
    fill(*coinsPrizeGO, *coinsCountText, *coinsX2CountText, reward.coinsCount, " C");
    fill(*fuelPrizeGO, *fuelCountText, *fuelX2CountText, reward.fuelCount, "");
    FillSpecialPrize(reward.specialPrize);
}

void DailyRewardCell::FillSpecialPrize(const Prize& prize) {
    specialPrizeGO->SetActive(static_cast<bool>(prize));
    if (prize) ShowPrize(prize, *specialPrizeImage, *specialPrizeText, defaultSizeDelta);
}

void ScrollCellsController::ScrollToCell(int index) {
    // An index outside the strip leaves the scroll position unchanged, as does an empty strip.
    if (index < 0 || index >= std::ssize(cells)) return;
    scrollRect->SetHorizontalPosition(StripPositionOfCell(index, static_cast<int>(cells.size())));
}

void ScrollCellsController::OnStart() {
    // Measured once, so a later change of either width does not reach the scaling.
    contentWidth = ui::Size(*contentRectTransform).x;
    halfOfViewport = ui::Size(*viewportRectTransform).x / 2;
}

void ScrollCellsController::OnFrame() {
    for (const auto& cell : cells) {
        // Scales the inner panel and not the cell's own node, which is the one passed in to be
        // measured.
        cell->sizePanelRectTransform->SetLocalScale(
            StripCellScale(*contentRectTransform, cell->node(), halfOfViewport, contentWidth * sizeFactor));
    }
}

} // namespace sidestreet::DailyReward

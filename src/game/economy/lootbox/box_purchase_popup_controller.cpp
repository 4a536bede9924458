/*
 * Counts garage starts in the save and, when enough have passed, opens a popup with a strip of the
 * big box's prizes in random order. OnStart decides, measures, builds the cells and then starts
 * the routine that rescales them each frame. One toggle keeps the popup and the garage's request
 * mode in step.
 */
#include "game/economy/lootbox/box_purchase_popup_controller.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "game/economy/economy_host.h"
#include "game/economy/lootbox/infinite_scroll_cell.h"
#include "game/economy/prize_display.h"
#include "game/services/save_bridge.h"

namespace sidestreet::LootboxMechanic {

void BoxPurchasePopupController::BoxPurchaseRequestPopupToggle(bool shown) {
    boxPurchaseRequestPopup->SetActive(shown);
    EconomyHost::Get().SetPurchaseRequestMode(shown);
}

void BoxPurchasePopupController::OpenMiteryBoxesList() {
    EconomyHost::Get().GoIAP();
    EconomyHost::Get().BuyMisteryBoxPanelToggle(true);
    BoxPurchaseRequestPopupToggle(false);
}

void BoxPurchasePopupController::OnStart() {
    const int starts = SaturatingAdd(SaveBridge::GetIntOP(SCENE_OPEN_COUNT_PPK, 0), 1);
    // With a setting of 3, the first two starts store 1 and 2; the third opens the popup and
    // stores 0.
    const bool due = starts >= sceneTransitionNumberToOpenBoxPurchasePopup;
    SaveBridge::SetIntOP(SCENE_OPEN_COUNT_PPK, due ? 0 : starts);
    if (due) BoxPurchaseRequestPopupToggle(true);
    if (!boxPurchaseRequestPopup->active()) return;

    // Measured before BuildCells, whose layout fit may change the content's width.
    contentWidth = ui::Size(*contentRectTransform).x;
    halfOfViewport = ui::Size(*viewportRectTransform).x / 2;
    BuildCells();
    Start(ScaleCells());
}

void BoxPurchasePopupController::BuildCells() {
    const std::vector<Prize> prizes = EconomyHost::Get().GetPrizes(BoxType::Big);
    std::vector<std::pair<float, const Prize*>> shuffled;
    // Each prize gets a random key to sort by. The pointers stay valid because the prizes vector
    // is not changed and outlives the loop that fills the cells.
    for (const Prize& prize : prizes) shuffled.emplace_back(Random::Range(0.0f, 1.0f), &prize);
    std::ranges::sort(shuffled);

    for (const auto& [order, prize] : shuffled)
        rewadCells.emplace_back(cellPrefab(*contentRectTransform))->FillCell(prize);

    ui::Layout& layout = contentRectTransform->Require<ui::Layout>();
    layout.fit = true;
    layout.Apply();
}

Routine BoxPurchasePopupController::ScaleCells() {
    for (;;) {
        for (const auto& cell : rewadCells) {
            cell->sizePanelRectTransform->SetLocalScale(StripCellScale(*contentRectTransform, *cell->cellRectTransform,
                                                                       halfOfViewport, contentWidth * sizeFactor));
        }
        co_await NextFrame{};
    }
}

} // namespace sidestreet::LootboxMechanic

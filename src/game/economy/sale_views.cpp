/*
 * Counts garage starts in the save and opens the sale popup when the count reaches its threshold
 * during a sale. Closing the popup, directly or by way of the market, sets the count back to 0.
 */
#include "game/economy/sale_views.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/economy/car_sale_system.h"
#include "game/economy/economy_host.h"
#include "game/services/save_bridge.h"

namespace sidestreet::UI {

void CarSalePopupController::OpenCarMarket() {
    ClosePopup();
    EconomyHost& menu = EconomyHost::Get();
    const std::vector<int>& on_sale = saleSystem->CurrentSalesCars();
    // Without a sale, or with an index past the end of the models, the market opens at car 0.
    const bool has_car = !on_sale.empty() && on_sale.front() < std::ssize(menu.CarModels());
    menu.GoNewCars(has_car ? on_sale.front() : 0);
}

void CarSalePopupController::ClosePopup() {
    SaveBridge::SetIntOP(SCENE_OPEN_COUNT_PPK, 0);
    salesPopup->SetActive(false);
}

void CarSalePopupController::OnStart() {
    const int starts = SaturatingAdd(SaveBridge::GetIntOP(SCENE_OPEN_COUNT_PPK, 0), 1);
    SaveBridge::SetIntOP(SCENE_OPEN_COUNT_PPK, starts);
    // The new count is already saved here, so starts without a sale count too. With a threshold of
    // 3, the third start can show the popup.
    if (starts < timeToOpen || !saleSystem->DiscountsAreActive()) return;

    const std::vector<std::string>& models = EconomyHost::Get().CarModels();
    std::vector<std::string> names;
    for (int index : saleSystem->CurrentSalesCars()) names.push_back(index < std::ssize(models) ? models[index] : "");
    salesText->text = fmt::format("{}", fmt::join(names, ", "));
    salesPopup->SetActive(true);
}

void SalesIndicator::OnStart() {
    node().SetActive(saleSystem->DiscountsAreActive());
}

} // namespace sidestreet::UI

#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/economy/ui_types.h"

namespace sidestreet {
class CarSaleSystem;
}

namespace sidestreet::UI {

/// Announces a running sale, once enough garage starts have passed since the player last closed it.
class CarSalePopupController : public Component {
public:
    static constexpr std::string_view SCENE_OPEN_COUNT_PPK = "sceneOpenCount_1";

    void OpenCarMarket();
    void ClosePopup();

    void OnStart() override;

    int timeToOpen = 3; // garage starts
    Handle<Node> salesPopup;
    Handle<ui::Text> salesText;
    Handle<CarSaleSystem> saleSystem;
};

/// A badge whose node stays on only if a sale runs when it is first shown.
class SalesIndicator : public Component {
public:
    void OnStart() override;

    Handle<CarSaleSystem> saleSystem;
};

} // namespace sidestreet::UI

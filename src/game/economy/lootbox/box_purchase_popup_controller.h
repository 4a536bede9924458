#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace sidestreet::LootboxMechanic {

class InfiniteScrollCell;

/// Every few garage starts, shows what the big box can hold.
class BoxPurchasePopupController : public Component {
public:
    static constexpr std::string_view SCENE_OPEN_COUNT_PPK = "sceneOpenCount";

    void BoxPurchaseRequestPopupToggle(bool shown);
    void OpenMiteryBoxesList();

    void OnStart() override;

    Handle<Node> boxPurchaseRequestPopup;
    int sceneTransitionNumberToOpenBoxPurchasePopup = 1;
    Handle<Node> viewportRectTransform;
    Handle<Node> contentRectTransform; // has a `ui::Layout`, and a width while still empty
    float sizeFactor = 1;              // cells vanish at this share of that width from the middle
    std::function<InfiniteScrollCell&(Node& parent)> cellPrefab;

private:
    void BuildCells();
    Routine ScaleCells();

    std::vector<Handle<InfiniteScrollCell>> rewadCells;
    float contentWidth = 0;
    float halfOfViewport = 0;
};

} // namespace sidestreet::LootboxMechanic

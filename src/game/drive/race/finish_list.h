#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/drive/fwd.h"

namespace sidestreet {

/// What the opponents are called.
struct NamesSO {
    const std::string& GetRandomName() const;

    std::vector<std::string> names;
};

namespace UI {

class FinishListCell : public Component {
public:
    void Initialize(const std::string& playerNameText, const std::string& carNameText, Color cellColor);

    Handle<ui::Text> playerName;
    Handle<ui::Text> carName;
    Handle<ui::Text> place;
};

/// The field after a race. Only the player's row says anything about places.
class FinishPlayerListController : public Component {
public:
    /// `playerPlace` counts from 0.
    void FillList(const std::vector<Handle<Car>>& cars, int playerPlace);
    void ToggleList(bool shown) { list->SetActive(shown); }
    /// A development aid: shows the list with the current race's first three cars.
    void Test();

    // Set by the scene.
    Handle<Gameplay_UI> gameplayUi;
    Color defaultCellColor;
    Color playerCellColor;
    std::vector<Handle<FinishListCell>> cells;
    Handle<Node> list;
    NamesSO names;
};

} // namespace UI
} // namespace sidestreet

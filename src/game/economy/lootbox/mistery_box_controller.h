#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/common/prize.h"
#include "game/economy/ui_types.h"

namespace sidestreet {
class Animator;
}

namespace sidestreet::LootboxMechanic {

class InfiniteScrollToMisteryBox;

/// Opens a box. Each attempt shows the box, spins the reel, flashes and offers the prize. Its node is the whole view,
/// and is on only during an opening.
class MisteryBoxController : public Component {
public:
    static constexpr std::string_view SHOW_TRIGGER = "Show";
    static constexpr std::string_view FLASH_TRIGGER = "Flash";
    static constexpr float hardcodeScale = 4.3f; // brings a performance row's icon up to the size of the other prizes

    void SetBox(Data::Box newBox);
    const Data::Box& box() const { return currentBox; }
    /// Ends the opening instead when the attempts, or the prizes, are used up.
    void StartNewAttempt();
    void ApplyPrizeAndContinue();
    void ChangeCurrentActivePanelTo(Node& panel);

    void OnAllAttemptsEndedAddListner(Tracked& owner, std::function<void()> callback);
    void OnAllAttemptsEndedRemoveListner(const Tracked& owner) { onAllAttemptsEnded.Remove(owner); }

    void OnCreate() override;

    Handle<InfiniteScrollToMisteryBox> infiniteScrollToMisteryBox;
    Handle<Animator> boxAnimator;
    Handle<Animator> flashAnimator;
    int flashTimeInMs = 0; // from the flash to the prize
    Handle<Node> scrollPanel;
    Handle<Node> showingPrizePanel;
    Handle<Node> boxPanel;
    Handle<ui::Text> caseSizeText;
    Handle<ui::Image> prizeImage;
    Handle<ui::Text> prizeNameTextInShowPrizePanel;

private:
    Routine DrawPrize();
    Routine OnScrollComplete();
    void HidePanels();
    void RememberWhatIsOwed() const;

    Data::Box currentBox;
    std::optional<Prize> currentWonPrize;
    int attemptsMade = 0;
    Handle<Node> currentActivePanel;
    Event<> onAllAttemptsEnded;
    Vec2 defaultPrizeImageSizeDelta{0};
};

} // namespace sidestreet::LootboxMechanic

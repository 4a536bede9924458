/*
 * Takes a box through its attempts. After SetBox, StartNewAttempt plays the box animation,
 * DrawPrize picks a prize and starts the reel, OnScrollComplete flashes and shows the prize, and
 * ApplyPrizeAndContinue grants it and starts the next attempt. What is owed is saved along the way
 * and forgotten when the attempts or prizes run out, just before the listeners are told.
 */
#include "game/economy/lootbox/mistery_box_controller.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/economy/economy_host.h"
#include "game/economy/lootbox/infinite_scroll_to_mistery_box.h"
#include "game/economy/lootbox/owed_box.h"
#include "game/economy/prize_display.h"

namespace sidestreet::LootboxMechanic {

void MisteryBoxController::OnCreate() {
    defaultPrizeImageSizeDelta = ui::SizeDelta(prizeImage->node());
}

void MisteryBoxController::SetBox(Data::Box newBox) {
    currentBox = std::move(newBox);
    attemptsMade = 0;
    caseSizeText->text = fmt::format("Unlock <i><size=35>\"{} case\"</size></i>", ToString(currentBox.boxType));
    HidePanels();
    RememberWhatIsOwed();
}

void MisteryBoxController::StartNewAttempt() {
    if (attemptsMade >= currentBox.numberOfAttempts || currentBox.prizes.empty()) {
        OwedBox::Forget();
        node().SetActive(false);
        onAllAttemptsEnded();
        return;
    }
    node().SetActive(true);
    ++attemptsMade;
    boxPanel->SetActive(true);
    boxAnimator->Trigger(SHOW_TRIGGER);
    Start(DrawPrize());
}

Routine MisteryBoxController::DrawPrize() {
    while (boxAnimator->normalized_time() < 1) co_await NextFrame{};

    ChangeCurrentActivePanelTo(*scrollPanel);
    // The reference points into currentBox.prizes, so the prize is copied before erase invalidates
    // it, and its address gives the index to remove. Removal keeps later attempts from drawing the
    // same entry.
    const Prize& drawn = currentBox.GetRandomPrize();
    currentWonPrize = drawn;
    currentBox.prizes.erase(currentBox.prizes.begin() + (&drawn - currentBox.prizes.data()));
    // Saved before the reel spins, as the result is already fixed: after the first draw of 3
    // attempts, 2 attempts and this prize are owed.
    RememberWhatIsOwed();
    infiniteScrollToMisteryBox->StartScroll(currentBox, *currentWonPrize, Guard([this] { Start(OnScrollComplete()); }));
}

Routine MisteryBoxController::OnScrollComplete() {
    flashAnimator->Trigger(FLASH_TRIGGER);
    co_await RealSeconds{flashTimeInMs / 1000.0};

    ChangeCurrentActivePanelTo(*showingPrizePanel);
    const Prize& prize = currentWonPrize.value();
    ShowPrize(prize, *prizeImage, *prizeNameTextInShowPrizePanel, defaultPrizeImageSizeDelta);
    // The image node is reused, so other prizes have to set the scale back to 1.
    prizeImage->node().SetLocalScale(prize.type == PrizeType::Engine ? hardcodeScale : 1);
}

void MisteryBoxController::ApplyPrizeAndContinue() {
    if (!currentWonPrize) throw std::invalid_argument("currentWonPrize is null!");
    HidePanels();
    // The exchange empties currentWonPrize, so the save below no longer counts the prize as owed,
    // and a repeated call throws until another prize is drawn.
    EconomyHost::Get().Win_Prize(*std::exchange(currentWonPrize, std::nullopt));
    RememberWhatIsOwed();
    StartNewAttempt();
}

// Written where an attempt's prize is drawn or granted, so an attempt under way counts as owed until its prize is
// drawn, and that prize until it is granted.
void MisteryBoxController::RememberWhatIsOwed() const {
    OwedBox::Remember(currentBox, currentBox.numberOfAttempts - attemptsMade, currentWonPrize);
}

// StartNewAttempt switches boxPanel on without this method, so that panel stays on along with the
// reel until HidePanels.
void MisteryBoxController::ChangeCurrentActivePanelTo(Node& panel) {
    if (currentActivePanel && currentActivePanel != &panel) currentActivePanel->SetActive(false);
    currentActivePanel = panel;
    panel.SetActive(true);
}

void MisteryBoxController::OnAllAttemptsEndedAddListner(Tracked& owner, std::function<void()> callback) {
    onAllAttemptsEnded.Add(owner, std::move(callback));
}

void MisteryBoxController::HidePanels() {
    for (const Handle<Node>& panel : {scrollPanel, showingPrizePanel, boxPanel}) panel->SetActive(false);
}

} // namespace sidestreet::LootboxMechanic

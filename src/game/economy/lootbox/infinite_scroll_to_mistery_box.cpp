/*
 * Runs the prize reel. StartScroll copies the box and the won prize, refills the cells and starts
 * Spin, which moves and slows the view each frame. Past the middle of the scroll range, Recycle
 * sends the first cell to the end and sets the view back. Once slow enough, Spin puts the won
 * prize in a cell near the end, and calls back when that cell reaches the middle.
 */
#include "game/economy/lootbox/infinite_scroll_to_mistery_box.h"

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "game/economy/lootbox/infinite_scroll_cell.h"

namespace sidestreet::LootboxMechanic {
namespace {

constexpr float kLandingSpeed = 0.3f; // from here down, the won prize is on its way in
constexpr float kCreepSpeed = 0.1f;

} // namespace

void InfiniteScrollToMisteryBox::OnCreate() {
    const Node& content = *scrollRect->content;
    for (const Node* child : content.Children()) {
        if (auto* cell = child->Get<InfiniteScrollCell>()) {
            cell->CalculateSizeFactor(scrollRectWidth);
            infiniteScrollCells.emplace_back(cell);
        }
    }
    oneChildNormalizedScale = 1.0f / content.child_count();
}

void InfiniteScrollToMisteryBox::StartScroll(const Data::Box& box, const Prize& prizeWon,
                                             std::function<void()> onScrollComplete) {
    currentBox = box;
    currentPrizeWon = prizeWon;
    for (const auto& cell : infiniteScrollCells) FillAtRandom(*cell);
    // An unfinished spin would otherwise go on moving the same view as the new one.
    StopAllRoutines();
    Start(Spin(std::move(onScrollComplete)));
}

Routine InfiniteScrollToMisteryBox::Spin(std::function<void()> onScrollComplete) {
    const int children = scrollRect->content->child_count();
    Handle<Node> landing;
    for (float speed = scrollSpeed;;) {
        const float position = scrollRect->NormalizedPosition().x + speed * Clock::Delta();
        scrollRect->SetHorizontalPosition(position);
        // The floor keeps the reel moving until the prize arrives. std::max returns the constant
        // itself at the floor, so the exact comparison below works.
        speed = std::max(speed - stopSpeed * Clock::Delta(), kCreepSpeed);

        if (speed <= kLandingSpeed && !landing) {
            // With 10 children this picks index 7, and three recycles bring it to 4, the stopping
            // place 10 / 2 - 1. If the speed is still above the creep by then, the cell has to go
            // round again.
            landing = scrollRect->content->child(children >= 3 ? children - 3 : children - 1);
            if (auto* cell = landing->Get<InfiniteScrollCell>()) cell->FillCell(&currentPrizeWon);
        }
        const Vec2 centre = ui::CanvasPosition(node());
        for (const auto& cell : infiniteScrollCells) cell->RecalculateScaleBasedOnCurrentPosition(centre);

        if (position >= NORMALIZED_SCROLL_CENTER) {
            Recycle(landing.get());
            if (speed == kCreepSpeed && landing->sibling_index() == children / 2 - 1) break;
            co_await NextFrame{};
        }
        co_await NextFrame{};
    }
    onScrollComplete();
}

void InfiniteScrollToMisteryBox::Recycle(const Node* landing) {
    Node& first = scrollRect->content->child(0);
    first.SetSiblingIndex(scrollRect->content->child_count() - 1);
    // The landing cell keeps the won prize when it goes round. Before one is chosen, landing is
    // null and matches no cell.
    if (auto* cell = first.Get<InfiniteScrollCell>(); cell && &first != landing) FillAtRandom(*cell);
    // With 10 children and a physicalScaleValue of 1, the view goes back to 0.5 - 0.1 = 0.4.
    scrollRect->SetHorizontalPosition(NORMALIZED_SCROLL_CENTER - oneChildNormalizedScale * physicalScaleValue);
}

// When the last prize has been drawn, it is the only one left to show.
void InfiniteScrollToMisteryBox::FillAtRandom(InfiniteScrollCell& cell) const {
    cell.FillCell(currentBox.prizes.empty() ? &currentPrizeWon : &currentBox.GetRandomPrize());
}

} // namespace sidestreet::LootboxMechanic

/*
 * Builds the dialog that asks for a rating, adds a RateUsWindow to its root and gives that window
 * the three buttons to work.
 */
#include "content/art/showpieces.h"
#include "content/services/service_screens.h"
#include "game/services/rate_us_window.h"

namespace sidestreet::content {

using namespace widgets;

RateUsWindow& BuildRateUsWindow(Node& parent) {
    const Dialog dialog = AddDialog(parent, "rate_us", "ENJOYING THE RIDE?", "favorite", {560, 380});
    AddGlow(dialog.body, At(kTop, {0, 24}, {500, 160}), theme::kGold.WithAlpha(0.22f));
    // The sides come to 68, 78, 88, 78 and 68 units at a spacing of 80, so the middle star is the
    // largest.
    for (int star = -2; star <= 2; ++star) {
        const float side = 88.0f - 10 * std::abs(star);
        AddIcon(dialog.body, "star", At(kCenter, {star * 80.0f, 44}, Vec2{side}), theme::kGold);
    }
    AddLabel(dialog.body, "rate_text", "A rating helps other drivers find Sidestreet.\nIt only takes a moment.",
             BottomStrip(12, 64), theme::kBody.Centered());

    // The window connects its own buttons.
    const auto named = [](const char* name) { return Action{name, [] {}}; };
    auto& window = dialog.root.Add<RateUsWindow>();
    // The actions given here are empty and carry just a name, so each button has to be handed to
    // the window for a press to do anything.
    window.dislikeButton = AddButton(dialog.buttons, named("Dismiss"), "NOT NOW", "schedule", Sized({220, 56}));
    window.likeButton =
        AddButton(dialog.buttons, named("OnLikeClicked"), "RATE", "thumb_up", Sized({220, 56}), Look::kPrimary);
    window.closeButton = AddCloseButton(dialog, named("Dismiss"));
    return window;
}

} // namespace sidestreet::content

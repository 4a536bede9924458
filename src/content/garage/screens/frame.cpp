// What stays in place while the screens change.
#include "content/garage/screens/screens.h"

namespace sidestreet::content {

using namespace widgets;

void AddShade(Node& canvas) {
    ui::Image& shade = AddShape(canvas, "shade", TopStrip(0, 130), theme::kInk.WithAlpha(0));
    shade.gradient = theme::kInk.WithAlpha(0.85f);
    shade.gradient_axis = ui::Axis::kVertical;
}

Node& AddWallet(Node& canvas, Menu& menu) {
    Node& row = AddRow(canvas, "wallet", At(kTopRight, {-theme::kMargin, -14}, {295, theme::kTouch}), 1, 8);
    menu.bank_text = AddReadout(row, "bank_text", "paid", Sized({167, 44}));
    return row;
}

void AddHintBanner(Node& canvas, Menu& menu) {
    // It shows twice as far below the top edge as it hides above it: just under the banner ad.
    const Place hidden{kTop, kTop, kCenter, {0, 45}, {420, 44}};
    constexpr ui::Shape kSlanted{.radius = 6, .slant = theme::kSlant};
    Node& banner = AddShape(canvas, "global_hint", hidden, theme::kSheet, kSlanted).node();
    AddAccent(banner, "edge", At(kMidLeft, {}, {8, 44}), {.radius = 2, .slant = theme::kSlant});
    menu.hints.global_hint = banner;
    menu.hints.global_hint_text =
        AddLabel(banner, "global_hint_text", "", Fill(22, 0, 16, 0), theme::kValue.Sized(19).Centered());
    menu.hints.global_hint_text->style.markup = false; // it greets the player by name
}

} // namespace sidestreet::content

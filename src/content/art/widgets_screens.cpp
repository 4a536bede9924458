/*
 * Builds what covers a whole parent: modal veils, dialogs and the loading overlay, along with the
 * spinner that the overlay uses. They all begin with `AddVeil`, a hidden node whose image takes
 * the pointer so that nothing beneath can be pressed. A modal adds a fade to it, and a dialog adds
 * a card to a modal. The owner shows and hides the root, and the parts on it follow.
 */
#include "content/art/widgets.h"

namespace sidestreet::content::widgets {
namespace {

constexpr float kEntranceSeconds = 0.14f;
constexpr float kHeaderHeight = 72;
constexpr float kInset = 24;

Node& AddVeil(Node& parent, std::string name, Color color) {
    Node& node = AddHidden(parent, std::move(name));
    auto& veil = node.Add<ui::Image>();
    veil.color = color;
    veil.takes_pointer = true;
    return node;
}

} // namespace

Node& AddModal(Node& parent, std::string name, Color veil) {
    Node& node = AddVeil(parent, std::move(name), veil);
    node.Add<ui::Group>().entrance_seconds = kEntranceSeconds;
    return node;
}

Dialog AddDialog(Node& parent, std::string name, std::string title, std::string_view icon, Vec2 size) {
    Node& root = AddModal(parent, std::move(name));
    Node& sheet = AddRect(root, "sheet", Sized(size));
    // The card has a group of its own so that it also grows from 92% as it appears, while the veil
    // just fades. Its central pivot makes it grow from the middle.
    auto& entrance = sheet.Add<ui::Group>();
    entrance.entrance_seconds = kEntranceSeconds;
    entrance.entrance_scale = 0.92f;

    constexpr float kRadius = 14;
    AddShape(sheet, "face", Fill(), theme::kSheet, {.radius = kRadius});
    AddShape(sheet, "rim", Fill(), theme::kLine, {.radius = kRadius, .outline = 1});
    AddShape(sheet, "rule", TopStrip(kHeaderHeight - 2, 2, kInset), theme::kAccent).gradient =
        theme::kAccentDeep.WithAlpha(0);

    Node& header = AddRect(sheet, "header", TopStrip(2, kHeaderHeight - 2, kInset));
    if (!icon.empty()) {
        Node& badge =
            AddAccent(header, "badge", At(kMidLeft, {4, 0}, {48, 40}), {.radius = 5, .slant = theme::kSlant}).node();
        AddIcon(badge, icon, Sized({26, 26}));
    }
    // The badge ends at 4 + 48 = 52, so the title starts 16 after it. The 44 on the right, on top
    // of the header's inset, leaves room for a close button in the corner.
    ui::Text& heading =
        AddLabel(header, "title", std::move(title), Fill(icon.empty() ? 0 : 68, 0, 44, 0), theme::kTitle.Sized(30));

    // The bottom margin clears the row of buttons and its inset, the top one the header, each with
    // 14 to spare. If `kTouch` is 56 the margins are 94 and 86, which leaves 120 of a card 300
    // high.
    Node& body = AddRect(sheet, "body", Fill(kInset, theme::kTouch + kInset + 14, kInset, kHeaderHeight + 14));
    Node& buttons = AddRow(sheet, "buttons", BottomStrip(kInset, theme::kTouch, kInset), 0.5f, 16);
    return {root, sheet, body, buttons, heading};
}

ui::Button& AddCloseButton(const Dialog& dialog, Action action) {
    const Place corner = At(kTopRight, {-8, -8}, Vec2{theme::kTouch});
    // The face is fully transparent and gives the button an area of `kTouch` by `kTouch`, larger
    // than the cross of 30.
    Node& node = AddShape(dialog.sheet, action.name, corner, kWhite.WithAlpha(0), {.radius = theme::kRadius}).node();
    AddIcon(node, "close", Sized({30, 30}), theme::kMuted);
    ui::Button& button = MakeButton(node, std::move(action));
    button.shortcut = Key::kEscape;
    return button;
}

Node& AddSpinner(Node& parent, const Place& place) {
    // Half the width as radius makes a circle, so the place must be square and of fixed size. At
    // 80 the radius is 40 and the line about 7 thick.
    const ui::Shape ring{.radius = place.size.x / 2, .outline = place.size.x / 11};
    AddShape(parent, "ring", place, theme::kWell, ring);
    ui::Image& arc = AddAccent(parent, "global_loading_icon", place, ring);
    arc.fill = ui::Image::Fill::kRadial;
    // The arc covers 35% of the circle, about 126 degrees, over the full ring. Both are children
    // of `parent`, so turning the arc leaves the ring still.
    arc.fill_amount = 0.35f;
    return arc.node();
}

LoadingOverlay AddLoadingOverlay(Node& parent) {
    // Built on the bare veil and not on `AddModal`, so it has no entrance fade and covers the
    // screen as soon as it is shown.
    Node& root = AddVeil(parent, "global_loading", theme::kInk);
    auto& veil = root.Require<ui::Image>();
    veil.gradient = Color::Hex(0x191c2c);
    veil.gradient_axis = ui::Axis::kVertical;

    Node& spinner = AddSpinner(root, At(kCenter, {0, 24}, {80, 80}));
    AddLabel(root, "loading_text", "LOADING", At(kCenter, {0, -50}, {300, 30}),
             theme::kHeading.Sized(20).Centered().Colored(theme::kMuted).With(&ui::TextStyle::tracking, 0.25f));
    return {root, spinner};
}

} // namespace sidestreet::content::widgets

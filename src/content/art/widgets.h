#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/art/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"

/// Builders of themed UI. Each adds one child to `parent` and returns the part that a caller binds; `.node()` of a
/// returned component is that child unless noted. An icon is the name of a Material icon, such as "speed".
///
///     Dialog sell = AddDialog(canvas, "sell_dialog", "SELL THIS CAR?", "sell", {520, 300});
///     menu.price_text = AddLabel(sell.body, "price_text", "", Fill(), theme::kTitle.Centered());
///     AddButton(sell.buttons, Dismiss(sell.root), "KEEP", "close", Sized({200, 56}));
///     AddButton(sell.buttons, {"Sell", [&menu] { menu.Sell(); }}, "SELL", "check", Sized({200, 56}), Look::kPrimary);
namespace sidestreet::content::widgets {

// Placing

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMidLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// Where a rectangle stands in its parent; see `ui::Rect`.
struct Place {
    Vec2 anchor_min;
    Vec2 anchor_max;
    Vec2 pivot;
    Vec2 position;
    Vec2 size;

    /// The same rectangle, turning and scaling about another point. Not for one that stretches.
    Place Pivoted(Vec2 to) const { return {anchor_min, anchor_max, to, position + (to - pivot) * size, size}; }
};

/// Hangs the rectangle's own `anchor` point `offset` away from the parent's: x right and y up.
inline Place At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, anchor, offset, size};
}
/// Centred, or left to a row or column to place.
inline Place Sized(Vec2 size) {
    return At(kCenter, {}, size);
}
/// Stretches with the parent, inside these margins.
inline Place Fill(float left, float bottom, float right, float top) {
    return {{0, 0}, {1, 1}, kCenter, Vec2{left - right, bottom - top} / 2.0f, {-left - right, -bottom - top}};
}
inline Place Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}
/// Across the parent's width, less `margin` on each side, and `drop` below its top or `rise` above its bottom.
inline Place TopStrip(float drop, float height, float margin = 0) {
    return {kTopLeft, kTopRight, kTop, {0, -drop}, {-2 * margin, height}};
}
inline Place BottomStrip(float rise, float height, float margin = 0) {
    return {kBottomLeft, kBottomRight, kBottom, {0, rise}, {-2 * margin, height}};
}

// Containers

/// A new root that covers the screen.
Node& CreateCanvas(std::string name, int sort_order = 0);
/// An invisible rectangle.
Node& AddRect(Node& parent, std::string name, const Place& place = Fill());
/// The same, switched off.
Node& AddHidden(Node& parent, std::string name, const Place& place = Fill());
/// A dark rounded panel that stops the pointer.
Node& AddPanel(Node& parent, std::string name, const Place& place, Color color = theme::kPanel);
/// Children run left to right, or top to bottom. `align` is that of `ui::Layout`.
Node& AddRow(Node& parent, std::string name, const Place& place, float align = 0, float spacing = theme::kGap);
Node& AddColumn(Node& parent, std::string name, const Place& place, float align = 0, float spacing = theme::kGap);
/// A masked view whose `content` is a row or a column that grows with its children.
ui::ScrollView& AddScrollList(Node& parent, std::string name, const Place& place, ui::Axis axis,
                              float spacing = theme::kGap);

// Pictures and type. None of these stops the pointer.

ui::Image& AddShape(Node& parent, std::string name, const Place& place, Color color, const ui::Shape& shape = {});
/// A shape in the accent's gradient.
ui::Image& AddAccent(Node& parent, std::string name, const Place& place, const ui::Shape& shape = {});
/// Keeps the sprite's proportions.
ui::Image& AddPicture(Node& parent, std::string name, const Place& place, Sprite sprite = {});
ui::Text& AddLabel(Node& parent, std::string name, std::string text, const Place& place,
                   const ui::TextStyle& style = theme::kBody);
/// As tall as its place, which must have a fixed height. The node is named "icon".
ui::Text& AddIcon(Node& parent, std::string_view icon, const Place& place, Color color = kWhite);
/// A screen's title behind two accent slashes. Returns the text, the child `name` of the new node.
ui::Text& AddTitle(Node& parent, std::string name, std::string text, const Place& place);
/// An icon and a value on a slanted dark tag, such as the coin balance. Returns the text, a child as above.
ui::Text& AddReadout(Node& parent, std::string name, std::string_view icon, const Place& place,
                     Color icon_color = theme::kGold);
/// A gauge. Returns its child "bar": set that one's `fill_amount`, or scale its node along x.
ui::Image& AddGauge(Node& parent, std::string name, const Place& place, Color color = theme::kAccent);

// Controls

/// What a control does. It and its node are named after the operation: "Back", "SelectPart:2".
struct Action {
    std::string name;
    std::function<void()> call;
};
/// Hides `panel`.
Action Dismiss(Node& panel);

enum class Look {
    kPlain,
    kPrimary, // the accent: one to a screen
    kReward,  // gold: coins and videos
    kQuiet,   // only an outline
};

/// A slanted button with the children "icon" and "Text". Either may be empty.
ui::Button& AddButton(Node& parent, Action action, std::string caption, std::string_view icon, const Place& place,
                      Look look = Look::kPlain);
/// A dark rounded square with an icon.
ui::Button& AddIconButton(Node& parent, Action action, std::string_view icon, const Place& place,
                          Look look = Look::kPlain);
/// A card with a large icon over its caption, for menus.
ui::Button& AddTile(Node& parent, Action action, std::string caption, std::string_view icon, const Place& place,
                    Look look = Look::kPlain);
/// A blank dark card to fill with children of one's own: list rows and cells.
ui::Button& AddCard(Node& parent, Action action, const Place& place, Look look = Look::kPlain);
/// Makes any node a button.
ui::Button& MakeButton(Node& node, Action action);
/// A row with a switch. Returns the lamp, which starts hidden: show it while the option is on.
Node& AddToggle(Node& parent, Action action, std::string caption, std::string_view icon, const Place& place);
/// Its child "track" has the Image of the groove, which can take a sprite.
ui::Slider& AddSlider(Node& parent, std::string name, const Place& place, float min, float max,
                      std::function<void(float)> changed);
ui::TextField& AddTextField(Node& parent, std::string name, std::string placeholder, const Place& place);

// Whole screens. All start hidden.

/// A veil over the parent that stops the pointer, and fades in with all that is on it.
Node& AddModal(Node& parent, std::string name, Color veil = theme::kScrim);

struct Dialog {
    Node& root;    // show and hide this
    Node& sheet;   // the whole card
    Node& body;    // between the title and the buttons
    Node& buttons; // a centred row along the bottom
    ui::Text& title;
};
/// A card in the middle of a veil. Title and buttons take 180 of its height.
Dialog AddDialog(Node& parent, std::string name, std::string title, std::string_view icon, Vec2 size);
/// A cross in the card's top right corner.
ui::Button& AddCloseButton(const Dialog& dialog, Action action);

/// An arc on a faint ring. Returns the arc, for its owner to turn.
Node& AddSpinner(Node& parent, const Place& place);

struct LoadingOverlay {
    Node& root;
    Node& spinner; // for its owner to turn
};
LoadingOverlay AddLoadingOverlay(Node& parent);

} // namespace sidestreet::content::widgets

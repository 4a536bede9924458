#pragma once

#include "content/art/widgets.h"
#include "game/garage/menu.h"

// What the garage's screens are put together from. The car keeps the middle; controls keep to the edges.
namespace sidestreet::content {

inline constexpr float kDockWidth = 920;  // of the controls along the bottom: all that a 4:3 screen has
inline constexpr float kUnderHeader = 92; // from the top edge to the first free line

/// Centred along the bottom edge.
inline widgets::Place Dock(float height, float width = kDockWidth) {
    return widgets::At(widgets::kBottom, {0, theme::kMargin}, {width, height});
}

/// A hidden panel over the whole canvas, which fades in.
Node& AddPage(Node& canvas, std::string name);
/// The button "back" and a title, at the top left.
void AddHeader(Node& page, std::string title, widgets::Action back);
void AddHeaderTitle(Node& parent, std::string title);
/// A page whose back button calls `Menu::Back`.
Node& AddScreen(Node& canvas, std::string name, std::string title, Menu& menu);

/// A hidden page that covers the workshop, and takes every press.
Node& AddBackdrop(Node& canvas, std::string name);

/// An accent frame that marks `control` as the chosen one. It starts hidden.
Node& AddLamp(Node& control);
/// A control with no click of its own: the menu's tap dispatch answers it.
ui::Control& MakeTapTarget(Node& node, std::string name);
/// A gauge that is set like a slider, and that the player cannot move.
ui::Slider& AddProgress(Node& parent, std::string name, const widgets::Place& place);

struct CarouselView {
    ui::Button& previous;
    ui::Button& next;
    Node& first_item;
};
/// A strip between two arrows. Items stand `pitch` apart, and the current one is `item_size` large.
CarouselView AddCarousel(Node& parent, Carousel& carousel, const widgets::Place& place, float pitch, Vec2 item_size,
                         widgets::Action previous, widgets::Action next);

/// White to the hue across, black to that upward. Returns the hue's image, which is the first of `square`'s children.
ui::Image& AddColorSquare(Node& square);
/// The ring that marks a colour on such a square; returns its middle.
ui::Image& AddColorMarker(Node& square);
ui::Slider& AddHueSlider(Node& parent, std::string name, const widgets::Place& place,
                         std::function<void(float)> changed);

} // namespace sidestreet::content

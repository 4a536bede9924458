/*
 * Builds the basic pieces of the UI as child nodes under a given parent, each placed by a `Place`.
 * The builders stack: `AddRect` makes the node and its rectangle, `AddShape` and `AddLabel` put an
 * image or a text on it, and the rest combine these. What they return is a reference to the node
 * or component just made, which the caller goes on to adjust or bind.
 */
#include "content/art/widgets.h"

#include <map>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace sidestreet::content::widgets {
namespace {

Node& AddLayout(Node& parent, std::string name, const Place& place, ui::Axis axis, float align, float spacing) {
    Node& node = AddRect(parent, std::move(name), place);
    auto& layout = node.Add<ui::Layout>();
    layout.axis = axis;
    layout.align = align;
    layout.spacing = spacing;
    return node;
}

} // namespace

Node& CreateCanvas(std::string name, int sort_order) {
    Node& node = World::Create(std::move(name));
    node.Add<ui::Canvas>(sort_order);
    return node;
}

Node& AddRect(Node& parent, std::string name, const Place& place) {
    // The position goes into the node's own transform, and the Rect below takes the remaining four
    // fields of the place.
    Node& node = parent.AddChild(std::move(name), {place.position, 0});
    auto& rect = node.Add<ui::Rect>();
    rect.anchor_min = place.anchor_min;
    rect.anchor_max = place.anchor_max;
    rect.pivot = place.pivot;
    // Where the anchors are apart, this is added to the span between them. `Fill(14, 0, 14, 0)`
    // gives a width of -28, so the child of a parent 200 wide is 172 wide.
    rect.size_delta = place.size;
    return node;
}

Node& AddHidden(Node& parent, std::string name, const Place& place) {
    Node& node = AddRect(parent, std::move(name), place);
    node.SetActive(false);
    return node;
}

Node& AddPanel(Node& parent, std::string name, const Place& place, Color color) {
    ui::Image& face = AddShape(parent, std::move(name), place, color, {.radius = theme::kRadius});
    face.takes_pointer = true;
    return face.node();
}

Node& AddRow(Node& parent, std::string name, const Place& place, float align, float spacing) {
    return AddLayout(parent, std::move(name), place, ui::Axis::kHorizontal, align, spacing);
}

Node& AddColumn(Node& parent, std::string name, const Place& place, float align, float spacing) {
    return AddLayout(parent, std::move(name), place, ui::Axis::kVertical, align, spacing);
}

ui::ScrollView& AddScrollList(Node& parent, std::string name, const Place& place, ui::Axis axis, float spacing) {
    const bool horizontal = axis == ui::Axis::kHorizontal;
    Node& node = AddRect(parent, std::move(name), place);
    node.Add<ui::Mask>();
    auto& view = node.Add<ui::ScrollView>();
    view.horizontal = horizontal;
    view.vertical = !horizontal;
    // Either way the content has no length along the scrolling axis and spans the view across it.
    // The pivot sits at the starting edge, so a row grows to the right from the left edge and a
    // column grows down from the top.
    const Place left_edge{kBottomLeft, kTopLeft, kMidLeft, {}, {}};
    view.content = AddLayout(node, "content", horizontal ? left_edge : TopStrip(0, 0), axis, 0, spacing);
    // The content's place gives it zero length along the axis, so its size there has to come from
    // its children.
    view.content->Require<ui::Layout>().fit = true;
    return view;
}

ui::Image& AddShape(Node& parent, std::string name, const Place& place, Color color, const ui::Shape& shape) {
    auto& image = AddRect(parent, std::move(name), place).Add<ui::Image>();
    image.color = color;
    image.shape = shape;
    return image;
}

ui::Image& AddAccent(Node& parent, std::string name, const Place& place, const ui::Shape& shape) {
    ui::Image& image = AddShape(parent, std::move(name), place, theme::kAccent, shape);
    image.gradient = theme::kAccentDeep;
    return image;
}

ui::Image& AddPicture(Node& parent, std::string name, const Place& place, Sprite sprite) {
    ui::Image& image = AddShape(parent, std::move(name), place, kWhite);
    image.sprite = std::move(sprite);
    image.keep_aspect = true;
    return image;
}

ui::Text& AddLabel(Node& parent, std::string name, std::string text, const Place& place, const ui::TextStyle& style) {
    auto& label = AddRect(parent, std::move(name), place).Add<ui::Text>();
    label.text = std::move(text);
    label.style = style;
    return label;
}

ui::Text& AddIcon(Node& parent, std::string_view icon, const Place& place, Color color) {
    // The font size is the place's height, and `shrink` is off so that the glyph keeps it. A
    // stretching place has no usable height: with `Fill()` the size would be 0.
    return AddLabel(parent, "icon", ui::IconText(icon), place,
                    {.size = place.size.y, .color = color, .align = ui::Align::kCenter, .shrink = false});
}

ui::Text& AddTitle(Node& parent, std::string name, std::string text, const Place& place) {
    // The outer node is always called "title", and `name` goes to the text inside it.
    Node& node = AddRect(parent, "title", place);
    constexpr ui::Shape kSlash{.radius = 1, .slant = theme::kSlant};
    // Measured from the left, the slashes cover 3 to 12 and 16 to 21, and the text starts at 32.
    // Widening a slash means moving what follows it.
    AddShape(node, "slash", At(kMidLeft, {3, 0}, {9, 30}), theme::kAccent, kSlash);
    AddShape(node, "slash", At(kMidLeft, {16, 0}, {5, 30}), theme::kAccentDeep, kSlash);
    return AddLabel(node, std::move(name), std::move(text), Fill(32, 0, 0, 0), theme::kTitle.Shadowed());
}

ui::Text& AddReadout(Node& parent, std::string name, std::string_view icon, const Place& place, Color icon_color) {
    Node& node = AddShape(parent, "readout", place, theme::kPanel, {.radius = 6, .slant = theme::kSlant}).node();
    AddIcon(node, icon, At(kMidLeft, {12, 0}, {26, 26}), icon_color);
    // The icon ends at 12 + 26 = 38, so the value starts 6 beyond it. The text stays empty until
    // the caller sets it, and being right-aligned it grows towards the icon.
    return AddLabel(node, std::move(name), "", Fill(44, 0, 14, 0), theme::kValue.RightAligned());
}

ui::Image& AddGauge(Node& parent, std::string name, const Place& place, Color color) {
    constexpr ui::Shape kGroove{.radius = 2, .slant = theme::kSlant};
    Node& node = AddShape(parent, std::move(name), place, theme::kLine, kGroove).node();
    // The bar covers the groove as `Fill()` would, but with its pivot on the left edge. Scaling
    // its node along x therefore empties it towards the left, where a central pivot would shrink
    // it to the middle. It shares the groove's shape so that the slanted ends match.
    return AddShape(node, "bar", {kBottomLeft, kTopRight, kMidLeft, {}, {}}, color, kGroove);
}

} // namespace sidestreet::content::widgets

/*
 * Builds the pieces that the garage screens share: hidden pages with a header, the backdrop,
 * lamps, progress bars, carousels and the colour controls. Each function adds its nodes under the
 * parent it is given and returns the part that the caller needs to place, bind or switch.
 * AddScreen is AddPage plus AddHeader with the menu's Back, while AddBackdrop makes a modal page
 * without a header. The one thing kept between calls is the hue sprite.
 */
#include "content/garage/screens/parts.h"

#include "content/art/painter.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

constexpr float kFadeSeconds = 0.15f;
constexpr ui::Shape kDisc{.radius = 40};

Sprite HueSprite() {
    static const Sprite sprite = PaintSprite("hues", 360, 24, [](Painter& painter) {
        std::vector<Paint::Stop> stops;
        // Seven stops, from 0 to 6 sixths, put red at both ends. Between two neighbouring stops
        // only one channel changes, and evenly, so a linear gradient gives the true hues. Counting
        // in a float is exact for such small whole numbers.
        for (float sixth = 0; sixth <= 6; ++sixth) stops.push_back({sixth / 6, Color::FromHsv(sixth / 6, 1, 1)});
        painter.Rect({}, painter.size(), 12).Fill(Paint::Linear({}, {painter.size().x, 0}, stops));
    });
    return sprite;
}

} // namespace

Node& AddPage(Node& canvas, std::string name) {
    Node& page = AddHidden(canvas, std::move(name));
    page.Add<ui::Group>().entrance_seconds = kFadeSeconds;
    return page;
}

void AddHeaderTitle(Node& parent, std::string title) {
    AddTitle(parent, "screen_title", std::move(title), At(kTopLeft, {88, -14}, {222, theme::kTouch})).style.size = 30;
}

void AddHeader(Node& page, std::string title, Action back) {
    const Place corner = At(kTopLeft, {theme::kMargin, -14}, Vec2{theme::kTouch});
    ui::Button& button = AddIconButton(page, std::move(back), "arrow_back", corner);
    // The node gets the same name on every screen, whatever the action is called, so it can be
    // found the same way everywhere.
    button.node().SetName("back");
    button.shortcut = Key::kEscape;
    if (!title.empty()) AddHeaderTitle(page, std::move(title));
}

Node& AddScreen(Node& canvas, std::string name, std::string title, Menu& menu) {
    Node& page = AddPage(canvas, std::move(name));
    AddHeader(page, std::move(title), {"Back", [&menu] { menu.Back(); }});
    return page;
}

Node& AddBackdrop(Node& canvas, std::string name) {
    Node& page = AddModal(canvas, std::move(name), theme::kInk);
    auto& veil = page.Require<ui::Image>();
    veil.gradient = Color::Hex(0x20243a);
    veil.gradient_axis = ui::Axis::kVertical;
    // Each stripe is anchored to the right edge from bottom to top, so a height of 0 here means
    // the full height. The first covers 405 to 255 from that edge, the next 228 to 192, the last
    // 172 to 160.
    for (const auto& [x, width] : {std::pair{-330.0f, 150.0f}, {-210.0f, 36.0f}, {-166.0f, 12.0f}}) {
        ui::Image& stripe = AddShape(page, "stripe", {kBottomRight, kTopRight, kCenter, {x, 0}, {width, 0}},
                                     theme::kAccentDeep.WithAlpha(0.02f), {.slant = 2 * theme::kSlant});
        stripe.gradient = theme::kAccent.WithAlpha(0.2f);
        stripe.gradient_axis = ui::Axis::kVertical;
    }
    return page;
}

Node& AddLamp(Node& control) {
    Node& lamp = AddShape(control, "lamp", Fill(), theme::kAccent.WithAlpha(0.2f), {.radius = theme::kRadius}).node();
    AddAccent(lamp, "frame", Fill(), {.radius = theme::kRadius, .outline = 2.5f});
    // The frame is a child of the lamp, so this one switch governs both the tint and the outline.
    lamp.SetActive(false);
    return lamp;
}

ui::Control& MakeTapTarget(Node& node, std::string name) {
    auto& control = node.Add<ui::Control>();
    control.name = std::move(name);
    return control;
}

ui::Slider& AddProgress(Node& parent, std::string name, const Place& place) {
    Node& bar = AddGauge(parent, std::move(name), place).node();
    // On a node that is switched off, the slider moves the bar and takes no press.
    auto& slider = AddHidden(*bar.parent(), "slider").Add<ui::Slider>();
    slider.track = bar.parent();
    slider.bar = bar;
    // The track and the bar have to be set first, since setting the value moves the bar.
    slider.SetValue(0);
    return slider;
}

CarouselView AddCarousel(Node& parent, Carousel& carousel, const Place& place, float pitch, Vec2 item_size,
                         Action previous, Action next) {
    Node& frame = AddRect(parent, "carousel", place);
    // The inset leaves room on each side for an arrow one touch size wide, and a gap of 4.
    Node& window = AddRect(frame, "window", Fill(theme::kTouch + 4, 0, theme::kTouch + 4, 0));
    window.Add<ui::Mask>();

    // A carousel sets its items a fixed step apart; the lens magnifies that step, and the first child undoes it.
    const float magnification = pitch / Carousel::kSpacing;
    // The lens has no size of its own and sits in the middle of the window, so scaling it spreads
    // the items from that middle.
    Node& lens = AddRect(window, "lens", Sized({}));
    lens.SetLocalScale(magnification);
    carousel.list_parent = AddRect(lens, "list", Sized({}));
    // The item's box is divided by the magnification so that it shows at the size asked for: at a
    // pitch of 72, a box of 92 is stored as 92 * kSpacing / 72 and drawn 92 wide.
    Node& item = AddRect(*carousel.list_parent, "item", Sized(item_size / magnification));

    const Vec2 arrow{theme::kTouch, std::min(place.size.y, 72.0f)};
    return {AddIconButton(frame, std::move(previous), "chevron_left", At(kMidLeft, {}, arrow)),
            AddIconButton(frame, std::move(next), "chevron_right", At(kMidRight, {}, arrow)), item};
}

// Lays three sheets over each other: the plain hue, white fading out to the right, and black
// fading out upwards. That puts white at the top left, the full hue at the top right and black
// along the bottom. Only the hue sheet depends on the hue, so it is the one returned for
// recolouring.
ui::Image& AddColorSquare(Node& square) {
    ui::Image& hue = AddShape(square, "color", Fill(), Color::FromHsv(0, 1, 1));
    Node& shades = AddRect(square, "shades");
    AddShape(shades, "pale", Fill(), kWhite).gradient = kWhite.WithAlpha(0);
    ui::Image& dark = AddShape(shades, "dark", Fill(), kBlack);
    dark.gradient = kBlack.WithAlpha(0);
    dark.gradient_axis = ui::Axis::kVertical;
    return hue;
}

ui::Image& AddColorMarker(Node& square) {
    // The marker starts on white, the top left corner: {-75, 60} from the middle of a square of
    // 150 by 120. The square needs a fixed size, because a stretched one has a size delta that is
    // not its real size.
    const Vec2 white_corner = ui::SizeDelta(square) * Vec2{-0.5f, 0.5f};
    ui::Image& marker = AddShape(square, "marker", At(kCenter, white_corner, {18, 18}), kWhite, kDisc);
    AddShape(marker.node(), "edge", Fill(-2), theme::kInk, {.radius = 40, .outline = 5});
    AddShape(marker.node(), "ring", Fill(-1), kWhite, {.radius = 40, .outline = 2.5f});
    return marker;
}

ui::Slider& AddHueSlider(Node& parent, std::string name, const Place& place, std::function<void(float)> changed) {
    ui::Slider& slider = AddSlider(parent, std::move(name), place, 0, 1, std::move(changed));
    // The bar would cover the colours as the knob moves, so it is removed and the whole groove
    // stays in view.
    slider.bar->Destroy();
    ui::SetSizeDelta(*slider.track, {ui::SizeDelta(*slider.track).x, 16});
    auto& groove = slider.track->Require<ui::Image>();
    groove.sprite = HueSprite();
    // White leaves the sprite's colours as painted; another colour here would tint them.
    groove.color = kWhite;
    return slider;
}

} // namespace sidestreet::content

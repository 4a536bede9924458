/*
 * Assembles the controls that a player presses, drags or types in, out of shapes, icons and
 * labels. Buttons, icon buttons, tiles, cards and toggles share one route: `AddFace` paints the
 * background for the chosen look, then `MakeButton` adds the Button and connects the action. The
 * slider and the text field create their visible parts first and then hand them to the component
 * that drives them. Names and captions are moved along the way, so they must be read or copied
 * before the move.
 */
#include "content/art/widgets.h"

namespace sidestreet::content::widgets {
namespace {

constexpr ui::Shape kSlanted{.radius = 6, .slant = theme::kSlant};
constexpr ui::Shape kRounded{.radius = theme::kRadius};

Color InkOn(Look look) {
    return look == Look::kReward ? theme::kInk : kWhite;
}

// `plain` is the face colour for `Look::kPlain`; the other looks replace it. The plain and quiet
// looks get a rim, while the accent and gold ones get a gradient instead.
ui::Button& AddFace(Node& parent, Action action, const Place& place, Look look, ui::Shape shape, Color plain) {
    // The name is copied here because the action is still needed whole by `MakeButton` at the end,
    // which gives the Button the same name as its node.
    ui::Image& face = AddShape(parent, action.name, place, plain, shape);
    if (look == Look::kPrimary) {
        face.color = theme::kAccent;
        face.gradient = theme::kAccentDeep;
    } else if (look == Look::kReward) {
        face.color = Color::Hex(0xffdb4d);
        face.gradient = Color::Hex(0xffa51f);
    } else {
        if (look == Look::kQuiet) face.color = theme::kInk.WithAlpha(0.25f);
        // A second Image on the node rather than a child, so that a caller's children count from 0.
        auto& rim = face.node().Add<ui::Image>();
        rim.shape = shape;
        // Must come after the shape is copied, since that assignment would overwrite the outline.
        rim.shape.outline = look == Look::kQuiet ? 1.5f : 1;
        rim.color = look == Look::kQuiet ? kWhite.WithAlpha(0.36f) : theme::kLine;
    }
    return MakeButton(face.node(), std::move(action));
}

} // namespace

Action Dismiss(Node& panel) {
    return {"Dismiss", panel.Guard([&panel] { panel.SetActive(false); })};
}

ui::Button& MakeButton(Node& node, Action action) {
    auto& button = node.Add<ui::Button>();
    button.name = std::move(action.name);
    // Calling an empty std::function throws, so an action without a call leaves the button with no
    // listener.
    if (action.call) button.clicked.Add(button, std::move(action.call));
    return button;
}

ui::Button& AddButton(Node& parent, Action action, std::string caption, std::string_view icon, const Place& place,
                      Look look) {
    ui::Button& button = AddFace(parent, std::move(action), place, look, kSlanted, theme::kRaised);
    constexpr Vec2 kIconSize{28, 28};
    if (!icon.empty()) {
        // With no caption the icon is centred. Otherwise it covers 18 to 46 from the left, and the
        // label below starts at 52.
        AddIcon(button.node(), icon, caption.empty() ? Sized(kIconSize) : At(kMidLeft, {18, 0}, kIconSize),
                InkOn(look));
    }
    // The label is added even for an empty caption, so the child "Text" is there to be filled
    // later. This moves the caption, so the test for an empty one has to stay above.
    AddLabel(button.node(), "Text", std::move(caption), Fill(icon.empty() ? 16 : 52, 0, 18, 0),
             theme::kHeading.Sized(22).Centered().Colored(InkOn(look)));
    return button;
}

ui::Button& AddIconButton(Node& parent, Action action, std::string_view icon, const Place& place, Look look) {
    ui::Button& button = AddCard(parent, std::move(action), place, look);
    // Takes 54% of the shorter side, in whole units: a button of 56 by 56 gets an icon of 30. The
    // place needs a fixed size, as a stretching one has a size of zero or less.
    AddIcon(button.node(), icon, Sized(Vec2{std::round(std::min(place.size.x, place.size.y) * 0.54f)}), InkOn(look));
    return button;
}

ui::Button& AddTile(Node& parent, Action action, std::string caption, std::string_view icon, const Place& place,
                    Look look) {
    ui::Button& button = AddCard(parent, std::move(action), place, look);
    const float height = place.size.y;
    // Follows the tile's height within limits: a height of 100 gives 17, 60 gives 10 raised to 13,
    // and 160 gives 27 cut to 24.
    const float caption_size = std::clamp(std::round(height * 0.17f), 13.0f, 24.0f);
    // On a tile 100 high the icon is 44 high and centred at 62 from the bottom, so it covers 40 to
    // 84. The caption's strip covers 8 to 34, below it.
    AddIcon(button.node(), icon, At(kCenter, {0, height * 0.12f}, Vec2{std::round(height * 0.44f)}), InkOn(look));
    AddLabel(button.node(), "Text", std::move(caption), BottomStrip(height * 0.08f, height * 0.26f, 6),
             theme::kHeading.Sized(caption_size).Centered().Colored(InkOn(look)));
    return button;
}

ui::Button& AddCard(Node& parent, Action action, const Place& place, Look look) {
    return AddFace(parent, std::move(action), place, look, kRounded, theme::kPanel);
}

// A click just runs the action. Nothing here flips the lamp, so the owner has to show or hide it
// when the option changes.
Node& AddToggle(Node& parent, Action action, std::string caption, std::string_view icon, const Place& place) {
    Node& row = AddFace(parent, std::move(action), place, Look::kPlain, kRounded, theme::kWell).node();
    if (!icon.empty()) AddIcon(row, icon, At(kMidLeft, {14, 0}, {28, 28}), theme::kMuted);
    // The switch takes 14 + 52 = 66 at the right end, and the margin of 76 keeps the caption 10
    // clear of it.
    AddLabel(row, "Text", std::move(caption), Fill(icon.empty() ? 16 : 54, 0, 76, 0), theme::kHeading.Sized(20));

    constexpr ui::Shape kPill{.radius = 14};
    Node& groove = AddShape(row, "switch", At(kMidRight, {-14, 0}, {52, 28}), theme::kInk, kPill).node();
    AddShape(groove, "knob", At(kMidLeft, {4, 0}, {20, 20}), theme::kMuted.Shaded(0.7f), kPill);
    // The lamp fills the groove over the dim knob at the left and carries its own white knob at
    // the right. Showing or hiding this one node thus changes the colour and the knob's side
    // together.
    Node& lamp = AddAccent(groove, "lamp", Fill(), kPill).node();
    AddShape(lamp, "knob", At(kMidRight, {-4, 0}, {20, 20}), kWhite, kPill);
    lamp.SetActive(false);
    return lamp;
}

ui::Slider& AddSlider(Node& parent, std::string name, const Place& place, float min, float max,
                      std::function<void(float)> changed) {
    Node& node = AddRect(parent, std::move(name), place);
    constexpr ui::Shape kPill{.radius = 20};
    // Ends 14 short of the slider on both sides, which is about half the width of the knob, so a
    // knob centred on either end hardly sticks out.
    Node& track =
        AddShape(node, "track", {kMidLeft, kMidRight, kCenter, {}, {-28, 10}}, kWhite.WithAlpha(0.2f), kPill).node();
    Node& bar = AddAccent(track, "bar", Fill(), kPill).node();
    Node& knob =
        AddShape(track, "knob", Sized({30, 30}), theme::kInk.WithAlpha(0.6f), {.radius = 20, .blur = 3}).node();
    AddShape(knob, "cap", Fill(2), kWhite, kPill);

    auto& slider = node.Add<ui::Slider>();
    slider.reacts = false;
    slider.min = min;
    slider.max = max;
    slider.track = track;
    slider.bar = bar;
    slider.knob = knob;
    // Comes after the range and the parts are set, and before the caller's handler is connected,
    // so building the slider cannot call that handler.
    slider.SetValue(0);
    if (changed) slider.changed.Add(slider, std::move(changed));
    return slider;
}

ui::TextField& AddTextField(Node& parent, std::string name, std::string placeholder, const Place& place) {
    Node& node = AddShape(parent, name, place, theme::kInk.WithAlpha(0.7f), kRounded).node();
    AddShape(node, "rim", Fill(), theme::kLine, {.radius = theme::kRadius, .outline = 1});
    // Shared by the placeholder and the label, so typed text begins exactly where the hint stood.
    const Place inside = Fill(14, 0, 14, 0);
    const ui::TextStyle style = theme::kBody.With(&ui::TextStyle::wrap, false);

    auto& field = node.Add<ui::TextField>();
    field.focus_ring = AddShape(node, "focus", Fill(), theme::kAccent, {.radius = theme::kRadius, .outline = 2}).node();
    field.placeholder =
        AddLabel(node, "placeholder", std::move(placeholder), inside, style.Colored(kWhite.WithAlpha(0.4f))).node();
    field.label = AddLabel(node, "Text", "", inside, style.Colored(kWhite));
    // The component takes the caller's name while its node stays "Text". The name is moved here,
    // so the face above was given a copy.
    field.label->name = std::move(name);
    // A child of the label's node, so its position is measured from the left edge of the text
    // area. The label must exist first.
    field.caret = AddShape(field.label->node(), "caret", At(kMidLeft, {}, {2, 24}), theme::kAccent).node();
    field.SetText({});
    return field;
}

} // namespace sidestreet::content::widgets

/*
 * Builds what the driver holds, taps or reads while driving: pedals, steering arrows, a row of key
 * hints and the shift buttons. AddHeld is the base of the held buttons; it turns a press and a
 * release into calls of one callback with true and false, and the callers bind that callback to
 * game.controls. The callbacks keep a reference to the controls, so the Gameplay_UI has to outlive
 * these nodes. Panels and hints that must be found again are stored in the controls or in the
 * spawner's list.
 */
#include "content/hud/screens.h"
#include "engine/core/device.h"

namespace sidestreet::content::hud {
namespace {

// The offsets further down build on this margin, so changing it alone breaks the spacing between
// the buttons.
constexpr float kEdge = 24; // from the screen's sides and bottom

/// A button that acts for as long as it is held.
Node& AddHeld(Node& parent, std::string name, const Place& place, float radius, std::function<void(bool)> hold) {
    // The name is copied here because the button's action below still needs it.
    Node& node = AddShape(parent, name, place, theme::kPanel.WithAlpha(0.55f), {.radius = radius}).node();
    AddShape(node, "rim", Fill(), kWhite.WithAlpha(0.4f), {.radius = radius, .outline = 2});
    // The action carries only a name and no callback; the work is done by the pressed and released
    // handlers.
    ui::Button& button = MakeButton(node, {std::move(name), {}});
    button.silent = true;
    button.pressed.Add(button, [hold] { hold(true); });
    button.released.Add(button, [hold] { hold(false); });
    return node;
}

void AddPedal(Node& parent, std::string name, std::string caption, const Place& place, Color color,
              std::function<void(bool)> hold) {
    Node& pedal = AddHeld(parent, std::move(name), place, 20, std::move(hold));
    // Gas and brake share this group, while the round buttons made by AddRound are given none.
    pedal.Require<ui::Button>().slide_group = "pedals";
    // Ribs stop 44 units short of the pedal's height to leave room for the caption. The gas pedal,
    // 176 high, gets six at drops 20 to 120, and the brake, 116 high, gets three at 20, 40 and 60.
    for (float drop = 20; drop < place.size.y - 44; drop += 20) {
        AddShape(pedal, "rib", TopStrip(drop, 7, 22), color.WithAlpha(0.85f), {.radius = 4});
    }
    AddLabel(pedal, "Text", std::move(caption), BottomStrip(10, 26, 8), theme::kHeading.Sized(18).Centered());
}

Node& AddRound(Node& parent, std::string name, std::string_view icon, std::string caption, const Place& place,
               Color color, std::function<void(bool)> hold) {
    Node& button = AddHeld(parent, std::move(name), place, place.size.x, std::move(hold));
    AddIcon(button, icon, At(kCenter, {0, 10}, {38, 38}), color);
    AddLabel(button, "Text", std::move(caption), At(kCenter, {0, -21}, {64, 16}), theme::kHeading.Sized(13).Centered());
    return button;
}

/// The brake and the handbrake above it, whose place depends on the steering mode.
void AddBrakes(Node& parent, DriveControls& controls, Vec2 corner, float x) {
    AddPedal(parent, "SetBrake:1", "BRAKE", At(corner, {x, kEdge}, {120, 116}), theme::kBad,
             [&controls](bool held) { controls.SetBrake(held ? 1 : 0); });
    // The 14 centres the 92 wide handbrake over the 120 wide brake, with its sign pointing inward
    // from whichever side the pair stands on. The brake's top is at 24 + 116 = 140, so a height of
    // 154 leaves a gap of 14.
    AddRound(parent, "SetEbrake:1", "local_parking", "E-BRAKE",
             At(corner, {x + (corner.x > 0 ? -14 : 14), 154}, {92, 92}), theme::kGold,
             [&controls](bool held) { controls.SetEbrake(held ? 1 : 0); });
}

// A thumb that rolls onto the other arrow steers that way while it holds both; one that slides across lets go of
// the first arrow as it reaches the second.
void AddSteering(Node& parent, DriveControls& controls) {
    for (const int side : {-1, 1}) {
        // The left arrow spans 24 to 152 and the right one starts at 164, a gap of 12.
        const Place place = At(kBottomLeft, {side < 0 ? kEdge : kEdge + 140, kEdge}, {128, 128});
        // Both arrows can be down at once, so the call says which side changed as well as whether
        // it is held.
        Node& button = AddHeld(parent, "SetSteering:" + std::to_string(side), place, 28,
                               [&controls, side](bool held) { controls.HoldSteering(side, held); });
        button.Require<ui::Button>().slide_group = "steering";
        AddIcon(button, side < 0 ? "chevron_left" : "chevron_right", Sized({96, 96}));
    }
}

} // namespace

void AddTouchControls(Node& parent, Gameplay_UI& game) {
    Node& touch = AddRect(parent, "touch_controls");
    // The layer is built on a desktop too, only switched off, so the handles set below are filled
    // on either device.
    touch.SetActive(Device::IsPhone());
    DriveControls& controls = game.controls;
    AddPedal(touch, "SetGas:1", "GAS", At(kBottomRight, {-kEdge, kEdge}, {112, 176}), theme::kGood,
             [&controls](bool held) { controls.SetGas(held ? 1 : 0); });
    // The nitro button and the key legend's NITRO hint go into the same list. Its 214 is the gas
    // pedal's top at 200 plus a gap of 14.
    game.spawner.NOS_Obj.emplace_back(AddRound(touch, "NosInput:true", "bolt", "NITRO",
                                               At(kBottomRight, {-kEdge - 10, 214}, {92, 92}), theme::kCool,
                                               [&controls](bool held) { controls.NosInput(held); }));

    controls.arrowsModeControlsUI = AddRect(touch, "arrowsModeControlsUI");
    AddSteering(*controls.arrowsModeControlsUI, controls);
    AddBrakes(*controls.arrowsModeControlsUI, controls, kBottomRight, -kEdge - 126);

    // Each steering mode has its own pair of brakes. With the arrows they stand left of the gas
    // pedal; here they take the left corner, where the arrows would be.
    controls.accelerometerModeControlsUI = AddHidden(touch, "accelerometerModeControlsUI");
    AddBrakes(*controls.accelerometerModeControlsUI, controls, kBottomLeft, kEdge);
}

// Sizes itself to its two texts, so a row or column can hold hints of different widths. The big
// map uses it for its gestures too.
Node& AddKeyHint(Node& row, std::string keys, std::string meaning) {
    constexpr ui::TextStyle kKeys = theme::kValue.Sized(13).Colored(theme::kInk).Centered();
    constexpr ui::TextStyle kMeaning = theme::kCaption.Sized(13).Colored(kWhite);
    // The 1000 unit box is wide enough to keep these short texts on one line, and rounding up
    // keeps a fraction of a unit from being cut off. Both widths must be taken before the strings
    // are moved into their labels.
    const auto width = [](const std::string& text, const ui::TextStyle& style) {
        return std::ceil(ui::LayOutText(text, style, {1000, 100}).size.x);
    };
    // The minimum equals the cap's height, so a narrow single letter gets a square key.
    const float cap_width = std::max(width(keys, kKeys) + 12, 22.0f);
    // The 22 is 4 before the cap, 8 between cap and meaning, and 10 after it. A 22 wide cap with a
    // meaning of 60 gives 104.
    const Place place = Sized({cap_width + width(meaning, kMeaning) + 22, 30});
    Node& hint = AddShape(row, "hint", place, theme::kPanel.WithAlpha(0.6f), {.radius = 6}).node();
    Node& cap =
        AddShape(hint, "cap", At(kMidLeft, {4, 0}, {cap_width, 22}), kWhite.WithAlpha(0.9f), {.radius = 4}).node();
    AddLabel(cap, "keys", std::move(keys), Fill(), kKeys);
    AddLabel(hint, "meaning", std::move(meaning), Fill(cap_width + 12, 0, 0, 0), kMeaning);
    return hint;
}

void AddKeyLegend(Node& parent, Gameplay_UI& game) {
    Node& row = AddRow(parent, "key_legend", At(kBottomLeft, Vec2{theme::kMargin}, {600, 30}), 0, 6);
    AddKeyHint(row, "W A S D", "DRIVE");
    AddKeyHint(row, "SPACE", "HANDBRAKE");
    game.spawner.NOS_Obj.emplace_back(AddKeyHint(row, "X", "NITRO"));
    AddKeyHint(row, "M", "MAP");
}

void AddShiftButtons(Node& parent, Gameplay_UI& game) {
    Node& menu = AddHidden(parent, "gearbox_menu");
    DriveControls& controls = game.controls;
    controls.gearbox_menu = menu;

    // On either side of the dial on a phone; stacked beside it, with their keys, on a desktop.
    const bool phone = Device::IsPhone();
    // Side is -1 or 1. It moves the button 128 units left or right of the middle on a phone, but
    // down or up on a desktop, to heights 77 and 143, which leaves 6 between the 60 high tiles.
    const auto add = [&](Action action, std::string_view icon, float side, Key key, const char* key_name) {
        const Place place =
            phone ? At(kBottom, {side * 128, kEdge}, {68, 84}) : At(kBottomRight, {-270, 110 + side * 33}, {60, 60});
        ui::Button& button = phone ? AddIconButton(menu, std::move(action), icon, place)
                                   : AddTile(menu, std::move(action), key_name, icon, place);
        button.silent = true;
        button.shortcut = key;
    };
    add({"ShiftDown", [&controls] { controls.ShiftDown(); }}, "remove", -1, Key::kQ, "Q");
    add({"ShiftUp", [&controls] { controls.ShiftUp(); }}, "add", 1, Key::kE, "E");
}

} // namespace sidestreet::content::hud

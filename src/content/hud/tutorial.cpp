/*
 * Builds the tutorial's two pieces, a one-line hint and a welcome dialog, and hands both to a
 * TutorialManager that it adds to the game's node. The hint starts out inactive, and the dialog's
 * root goes to the manager as well, so that it can work either of them. The hint's place and the
 * wording about drifting are chosen once, as the pieces are built, by whether the device is a
 * phone.
 */
#include "content/hud/screens.h"
#include "engine/core/device.h"
#include "game/drive/tutorial_manager.h"

namespace sidestreet::content::hud {

void AddSteps(Node& parent, std::initializer_list<Step> steps) {
    // A card of 58 and the column's gap of 8 make up the 66 units of a step, so four steps need
    // 264 of a dialog's body.
    Node& column = AddColumn(parent, "steps", Fill(), 0, 8);
    for (const auto& [icon, color, text] : steps) {
        Node& row = AddShape(column, "step", TopStrip(0, 58), theme::kWell, {.radius = theme::kRadius}).node();
        AddIcon(row, icon, At(kMidLeft, {14, 0}, {32, 32}), color);
        AddLabel(row, "Text", text, Fill(60, 4, 12, 4), theme::kBody.Sized(19));
    }
}

void AddTutorial(Node& hint_parent, Node& dialog_parent, Gameplay_UI& game) {
    // The manager and the game's UI point at each other, so both links are set together.
    auto& tutorial = game.node().Add<TutorialManager>();
    tutorial.gameplayUi = game;
    game.tutorialManager = tutorial;

    // A phone's lower half is taken by the car and the controls.
    constexpr Vec2 kHintSize{360, 40};
    const Place place = Device::IsPhone() ? At(kTopRight, {-24, -96}, kHintSize) : At(kBottom, {0, 84}, kHintSize);
    Node& hint =
        AddShape(hint_parent, "tutorialText", place, theme::kPanel, {.radius = 6, .slant = theme::kSlant}).node();
    hint.SetActive(false);
    tutorial.tutorialText = hint.Add<ui::Text>();
    tutorial.tutorialText->text = "FOLLOW THE <color=#3dd1ff>ARROW</color> TO A RACE";
    tutorial.tutorialText->style = theme::kHeading.Sized(19).Centered();

    const Dialog dialog =
        AddDialog(dialog_parent, "tutorialDialog", "WELCOME TO THE STREETS", "waving_hand", {620, 442});
    tutorial.tutorialDialog = dialog.root;
    const char* how_to_drift = Device::IsPhone() ? "Tap <b>E-BRAKE</b> in a bend to drift."
                                                 : "Drive with <b>W A S D</b>. Tap <b>SPACE</b> in a bend to drift.";
    AddSteps(dialog.body, {{"navigation", theme::kCool, "Follow the arrow to your first race."},
                           {"sports_score", theme::kAccent, "Stop in the glowing ring to take up the challenge."},
                           {"local_parking", theme::kCool, how_to_drift},
                           {"paid", theme::kGold, "Wins and drifts earn coins for the garage."}});
    ui::Button& go =
        AddButton(dialog.buttons, Dismiss(dialog.root), "LET'S GO", "check", Sized({260, 56}), Look::kPrimary);
    // Either key presses this one button, whose action dismisses the dialog's root.
    go.shortcut = Key::kReturn;
    go.second_shortcut = Key::kEscape;
}

} // namespace sidestreet::content::hud

#include "content/hud/followers.h"
#include "content/hud/screens.h"
#include "game/drive/tutorial_manager.h"
#include "platform/rooms/rooms.h"

namespace sidestreet::content::hud {
namespace {

constexpr float kDrawerWidth = 430;
constexpr float kInset = 36;

const Place kRowPlace = TopStrip(0, theme::kTouch);

void AddOptions(Node& column, DriveControls& controls) {
    AddLabel(column, "options", "DRIVING OPTIONS", TopStrip(0, 30),
             theme::kCaption.With(&ui::TextStyle::vertical, ui::VerticalAlign::kBottom));
    controls.drift_mode_button_led = AddToggle(column, {"SetDriftMode", [&controls] { controls.SetDriftMode(); }},
                                               "DRIFT HANDLING", "gesture", kRowPlace);
    controls.manual_gearbox_button_led =
        AddToggle(column, {"SetManualGearbox", [&controls] { controls.SetManualGearbox(); }}, "MANUAL GEARBOX",
                  "settings", kRowPlace);
    controls.accelerometerModeButtonLed =
        AddToggle(column, {"SetAccelerometerMode", [&controls] { controls.SetAccelerometerMode(); }}, "TILT STEERING",
                  "screen_rotation", kRowPlace);
}

/// One place that starts the race again during a race, and the whole drive at any other time.
void AddRestart(Node& column, Gameplay_UI& game) {
    Node& place = AddRect(column, "restart", kRowPlace);
    Node& roaming = AddRect(place, "roaming");
    const auto restart_drive = [&game] {
        game.pause.Continue();
        game.flow.Restart();
    };
    if (platform::Rooms::IsConnected()) { // reloading leaves the room
        AddButton(roaming, {"ReloadScene", [&game] { game.ReloadScene(); }}, "DRIVE OFFLINE", "logout", Fill());
    } else {
        AddButton(roaming, {"Restart", restart_drive}, "RESTART DRIVE", "refresh", Fill());
    }
    roaming.Add<ShownWith>(*game.race.race_mode_ui, true);

    Node& racing = AddRect(place, "racing");
    const auto restart = [&game] {
        game.pause.Continue();
        game.race.RestartRace();
    };
    game.results.try_again_button_pause =
        AddButton(AddRect(racing, "holder"), {"RestartRace", restart}, "RESTART RACE", "replay", Fill()).node();
    racing.Add<ShownWith>(*game.race.race_mode_ui);
}

/// For a player whose first drives began with no sprint to point at.
void AddLateTutorial(Node& column, Gameplay_UI& game) {
    Node& place = AddRect(column, "late_tutorial", kRowPlace);
    const auto start = [&game] {
        game.pause.Continue();
        game.TryStartTutorioal();
    };
    AddButton(place, {"TryStartTutorioal", start}, "TUTORIAL", "school", Fill());
    place.Add<ShownWith>([&game] { return game.tutorialManager && game.tutorialManager->PendingTarget(); });
}

} // namespace

void AddPauseMenu(Node& parent, Gameplay_UI& game) {
    PauseScreen& pause = game.pause;
    Node& screen = AddModal(parent, "pause_menu", theme::kScrim.WithAlpha(0.45f));
    pause.pause_menu = screen;
    pause.mrec_pause_position = AddRect(screen, "mrec_pause_position", At(kMidLeft, {theme::kMargin, 0}, {300, 250}));

    Node& drawer =
        AddShape(screen, "drawer", {kBottomRight, kTopRight, kMidRight, {}, {kDrawerWidth, 0}}, theme::kSheet).node();
    AddAccent(drawer, "edge", {kBottomLeft, kTopLeft, kMidLeft, {}, {4, 0}}).gradient_axis = ui::Axis::kVertical;
    AddTitle(drawer, "pause_title", "PAUSED", At(kTopLeft, {kInset, -64}, {190, 56}));
    pause.bank_text = AddReadout(drawer, "bank_text", "paid", At(kTopRight, {-kInset, -70}, {166, 44}));
    pause.bank_text->node().parent()->Require<ui::Image>().color = theme::kWell;

    Node& upper = AddColumn(drawer, "upper", TopStrip(140, 340, kInset));
    AddButton(upper, {"Continue", [&pause] { pause.Continue(); }}, "CONTINUE", "play_arrow", TopStrip(0, 68),
              Look::kPrimary)
        .shortcut = Key::kEscape;
    AddOptions(upper, game.controls);

    Node& lower = AddColumn(drawer, "lower", BottomStrip(kInset, 198, kInset), 1);
    AddLateTutorial(lower, game);
    AddRestart(lower, game);
    AddButton(lower, {"BackToMenu", [&game] { game.BackToMenu(); }}, "GARAGE", "garage", kRowPlace);
}

} // namespace sidestreet::content::hud

#pragma once

#include "content/art/widgets.h"
#include "game/drive/gameplay_ui.h"

/// The parts of the HUD. Each builds under `parent`, and fills in the fields that show or work it.
namespace sidestreet::content::hud {

using namespace widgets;

/// The buttons along the top right edge, counted leftward from the corner.
inline Place TopBarSlot(int slot) {
    return At(kTopRight, {-theme::kMargin - 72.0f * static_cast<float>(slot), -theme::kMargin}, {64, 60});
}

// readouts.cpp
void AddDial(Node& parent, Gameplay_UI& game);
void AddHealth(Node& parent, Gameplay_UI& game);
void AddFrameRate(Node& parent, Gameplay_UI& game);
void AddDriftReadout(Node& parent, Gameplay_UI& game);
void AddGuidanceArrow(Node& parent, Gameplay_UI& game, Node& camera);
void AddNameTags(Node& parent, Gameplay_UI& game);
/// A slanted plate down the right edge, `drop` below the top bar, with an icon. Its text is on the plate's own
/// node, so hiding the one hides the other.
ui::Text& AddPlate(Node& parent, std::string name, std::string_view icon, float drop, Vec2 size, float text_size);

// driving_controls.cpp
void AddTouchControls(Node& parent, Gameplay_UI& game);
void AddKeyLegend(Node& parent, Gameplay_UI& game);
void AddShiftButtons(Node& parent, Gameplay_UI& game);
/// A key cap and what it does, for a row to place.
Node& AddKeyHint(Node& row, std::string keys, std::string meaning);

// maps.cpp
void AddMinimap(Node& parent, Gameplay_UI& game);
/// After the minimap.
void AddBigMap(Node& parent, Gameplay_UI& game);
void AddTeleportDialog(Node& parent, Gameplay_UI& game);

// chat.cpp
void AddChat(Node& parent, Gameplay_UI& game);
/// In the chat's place, which goes with the room.
void AddConnectionNotice(Node& parent, Gameplay_UI& game);

// race_screens.cpp
void AddRaceReadouts(Node& parent, Gameplay_UI& game);
void AddRaceConfirmation(Node& parent, Gameplay_UI& game);
void AddEnginePopup(Node& parent, Gameplay_UI& game);
/// The large words in the upper middle: a countdown, or a result.
ui::Text& AddHeadline(Node& parent, std::string name);
/// The beeps that go with a countdown headline. On the camera they are heard in the middle wherever the car is, and
/// they stay active while the HUD comes and goes, so no beep due as it appears is lost.
CountdownSounds AddCountdownSounds(Node& camera);

// tutorial.cpp
void AddTutorial(Node& hint_parent, Node& dialog_parent, Gameplay_UI& game);
struct Step {
    std::string_view icon;
    Color color;
    const char* text;
};
/// Lines of instruction, 66 units each, for a dialog's body.
void AddSteps(Node& parent, std::initializer_list<Step> steps);

// result_screen.cpp
Node& AddResultScreen(Node& parent, Gameplay_UI& game);

// pause_menu.cpp; after the race's readouts
void AddPauseMenu(Node& parent, Gameplay_UI& game);

// level_screens.cpp
Levels::GameLevelUI& AddLevelReadouts(Node& parent, Gameplay_UI& game);
void AddLevelPopups(Node& parent, Levels::GameLevelUI& level);

// photo_screen.cpp: its button goes in `top_bar`, and its own controls on the canvas
void AddPhotoMode(Node& top_bar, Node& hidden, Gameplay_UI& game, Node& camera);

} // namespace sidestreet::content::hud

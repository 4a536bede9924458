#include "content/hud/hud.h"

#include "content/hud/followers.h"
#include "content/hud/invitation_marker.h"
#include "content/hud/screens.h"
#include "content/services/service_screens.h"
#include "engine/core/device.h"
#include "game/drive/levels/game_level_contorller.h"
#include "game/drive/levels/game_level_ui.h"
#include "game/drive/sinematic_camera_controller.h"
#include "game/services/rate_us_window.h"

namespace sidestreet::content {

using namespace hud;

namespace {

void AddInstruments(Node& parent, Gameplay_UI& game, Node& camera) {
    AddMinimap(parent, game);
    AddHealth(parent, game);
    AddDial(parent, game);
    AddFrameRate(parent, game);
    AddGuidanceArrow(parent, game, camera);
    AddDriftReadout(parent, game);
    AddTouchControls(parent, game);
    if (Device::IsDesktop()) AddKeyLegend(parent, game);
    AddShiftButtons(parent, game);
}

Node& AddTopBar(Node& parent, Gameplay_UI& game) {
    Node& bar = AddRect(parent, "top_bar");
    AddTile(bar, {"Pause", [&game] { game.pause.Pause(); }}, "PAUSE", "pause", TopBarSlot(0)).shortcut = Key::kEscape;
    const Action reset{"ResetCarPositionAndDeleteSave", [&game] { game.spawner.ResetCarPositionAndDeleteSave(); }};
    game.reset_button = AddTile(bar, reset, "RESET", "restart_alt", TopBarSlot(2)).node();
    return bar;
}

} // namespace

// Later children are drawn over earlier ones. Components that must go on running sit on the canvas's own node, outside
// all that gets hidden.
Gameplay_UI& BuildHud(Node& camera, SinematicCameraController& intro, Levels::GameLevelContorller& level_run) {
    Node& canvas = CreateCanvas("HUD");
    auto& game = canvas.Add<Gameplay_UI>();
    game.invitations.event_prefab = BuildInvitationMarker;

    // The intro, photo mode and the pause each hide a layer of their own, so none undoes what another has hidden.
    intro.gameUI = AddRect(canvas, "gameUI");
    Node& screens = AddRect(*intro.gameUI, "UIToHide");
    AddNameTags(screens, game);
    Node& driving = AddRect(screens, "game_menu");
    game.pause.game_menu = driving;

    Node& instruments = AddRect(driving, "instruments");
    AddInstruments(AddRect(instruments, "holder"), game, camera);
    AddChat(driving, game);
    AddConnectionNotice(driving, game);
    AddRaceReadouts(driving, game);
    Levels::GameLevelUI& level = AddLevelReadouts(driving, game);
    level.levelContorller = level_run;
    level_run.gameLevelUi = level;
    instruments.Add<ShownWith>(AddResultScreen(driving, game), true);
    game.race.race_title = AddHeadline(driving, "race_title");
    // A race and a drift level never count down at once, so they share one pair of beeps.
    game.race.countdown_sounds = level.countdown_sounds = AddCountdownSounds(camera);
    Node& top_bar = AddTopBar(driving, game);

    // Popups that open together take turns, so that one never shows round the edges of another.
    Node& after_rating = AddRect(screens, "after_rating");
    AddTutorial(driving, AddRect(after_rating, "holder"), game);
    AddBigMap(screens, game);
    // Over the big map, since a car can be driven into a ring with the map open, and goes with the driving controls.
    Node& offers = AddRect(screens, "offers");
    offers.Add<ShownWith>(driving);
    AddRaceConfirmation(AddRect(offers, "holder"), game);
    AddTeleportDialog(screens, game);
    AddPauseMenu(screens, game);
    Node& after_advice = AddRect(screens, "after_advice");
    AddLevelPopups(AddRect(after_advice, "holder"), level);
    AddEnginePopup(screens, game);
    game.rateUsWindow = BuildRateUsWindow(screens);
    after_rating.Add<ShownWith>(game.rateUsWindow->node(), true);
    // A level's popups wait for the rating offer too: it comes at the start of the drive, with the first level's
    // lesson in drifting.
    after_advice.Add<ShownWith>([rating = Handle(&game.rateUsWindow->node()), advice = game.results.engine_popup] {
        return !rating->active_self() && !advice->active_self();
    });

    AddPhotoMode(top_bar, screens, game, camera);
    const LoadingOverlay loading = AddLoadingOverlay(canvas);
    game.flow.global_loading = loading.root;
    game.flow.global_loading_icon = loading.spinner;
    return game;
}

} // namespace sidestreet::content

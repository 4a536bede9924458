#include "content/hud/followers.h"
#include "content/hud/screens.h"
#include "engine/core/device.h"
#include "game/car/cam.h"
#include "game/common/tags.h"
#include "game/drive/photo_mode.h"

namespace sidestreet::content::hud {
namespace {

constexpr float kLeash = 60; // m; longer than any intro flight, since it always pulls

void AddPhotoControls(Node& canvas, PhotoMode& photo) {
    // A clear veil, so that the HUD can be shown for a picture but not worked.
    Node& screen = AddModal(canvas, "exitButton", kClear);
    photo.exitButton = screen;
    AddTile(screen, {"ActivatePhotoMode:false", [&photo] { photo.ActivatePhotoMode(false); }}, "EXIT", "close",
            TopBarSlot(0), Look::kPrimary)
        .shortcut = Key::kEscape;

    for (const bool show : {true, false}) {
        Node& holder = AddRect(screen, "hud_switch");
        AddTile(holder, {show ? "ShowHideUI:true" : "ShowHideUI:false", [&photo, show] { photo.ShowHideUI(show); }},
                "HUD", show ? "visibility" : "visibility_off", TopBarSlot(1))
            .node()
            .Require<ui::Image>()
            .color = theme::kSheet.WithAlpha(1);
        holder.Add<ShownWith>(*photo.UIToHide, show);
    }
    if (Device::IsPhone()) return;

    Node& holder = AddRect(screen, "hints");
    Node& row = AddRow(holder, "row", BottomStrip(theme::kMargin, 30), 0.5f, 6);
    AddKeyHint(row, "C", "FLY / POINTER");
    AddKeyHint(row, "W A S D", "MOVE");
    AddKeyHint(row, "Q E", "UP, DOWN");
    AddKeyHint(row, "SHIFT", "FAST");
    AddKeyHint(row, "B", "BACK TO START");
    holder.Add<ShownWith>(*photo.UIToHide, true);

    // The HUD takes that row's place, but the way back to the pointer must stay in sight.
    Node& beside_hud = AddRect(screen, "pointer_hint");
    AddKeyHint(AddRow(beside_hud, "row", At(kBottom, {140, theme::kMargin}, {300, 30}), 0.5f, 6), "C", "FLY / POINTER");
    beside_hud.Add<ShownWith>(*photo.UIToHide);
}

void AddPhotoTutorial(Node& canvas, PhotoMode& photo) {
    const Dialog dialog = AddDialog(canvas, "tutorial_ui", "PHOTO MODE", "photo_camera", {620, 376});
    photo.tutorial_ui = dialog.root;
    if (Device::IsPhone()) {
        AddSteps(dialog.body, {{"swipe", theme::kCool, "Swipe to look around."},
                               {"touch_app", theme::kAccent, "Hold the top, bottom or a side to move that way."},
                               {"pinch", theme::kGold, "Spread two fingers to fly forward, pinch to fly back."}});
    } else {
        AddSteps(dialog.body,
                 {{"mouse", theme::kCool, "Press <b>C</b> to start flying, and again for the pointer."},
                  {"keyboard", theme::kAccent, "The mouse looks, <b>W A S D</b> move, <b>Q</b> rises, <b>E</b> sinks."},
                  {"bolt", theme::kGold, "Hold <b>SHIFT</b> to hurry. <b>B</b> goes back to the start."}});
    }
    AddButton(dialog.buttons, {"SkipTutorial", [&photo] { photo.SkipTutorial(); }}, "GOT IT", "check", Sized({240, 56}),
              Look::kPrimary)
        .shortcut = Key::kReturn;
}

} // namespace

void AddPhotoMode(Node& top_bar, Node& hidden, Gameplay_UI& game, Node& camera) {
    auto& photo = game.node().Add<PhotoMode>();
    photo.gameplayUi = game;
    photo.UIToHide = hidden;
    photo.cameraTransform = camera;
    photo.mainCameraScript = camera.Require<CAM>();
    photo.collisionMask = MaskOf(layers::kScenery, layers::kCar);
    photo.maxDistanceToTarget = kLeash;

    AddTile(top_bar, {"ActivatePhotoMode:true", [&photo] { photo.ActivatePhotoMode(true); }}, "PHOTO", "photo_camera",
            TopBarSlot(1));
    AddPhotoControls(game.node(), photo);
    AddPhotoTutorial(game.node(), photo);
}

} // namespace sidestreet::content::hud

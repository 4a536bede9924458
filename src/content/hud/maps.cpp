/*
 * Builds the round minimap, the full-screen map and the teleport dialog. There is one map picture
 * with one set of markers; the BigMapController gets handles to it and to a parent in each frame,
 * between which it moves. AddMinimap has to run before AddBigMap, because it creates that
 * controller and the map content that the big map's scroll view refers to. Markers for checkpoints
 * and rivals are made in advance and start switched off.
 */
#include "content/city/layout.h"
#include "content/city/map_picture.h"
#include "content/hud/hud_art.h"
#include "content/hud/screens.h"
#include "engine/core/device.h"
#include "game/drive/hud/big_map_controller.h"

namespace sidestreet::content::hud {
namespace {

// 100 m is 52 units at this scale, and 65 on the minimap with its zoom.
constexpr float kMapScale = 0.52f; // canvas units per metre
constexpr float kMinimapSize = 208;
constexpr float kMinimapZoom = 1.25f;   // over the big map
constexpr Vec2 kBigMapSize{1800, 1100}; // larger than any screen, so that it can always be dragged and recentred
constexpr Color kMapBackground = Color::Hex(0x0b111c);
// One radius serves all the round shapes here, as it is at least half the width of the largest,
// the minimap itself.
constexpr ui::Shape kRound{.radius = kMinimapSize};

/// Markers are placed at the negated position of what they mark, so their parents stand upside down.
Node& AddMarkerLayer(Node& picture, std::string name) {
    // Without a size, the layer turns about a single point and does not shift the markers. One
    // placed at (-100, -40) appears at (100, 40) after the half turn.
    Node& layer = AddRect(picture, std::move(name), Sized({}));
    ui::SetRotation(layer, 180);
    return layer;
}

void AddRaceMarkers(Node& picture, MapMarkers& map) {
    size_t checkpoints = 0;
    size_t grid = 0;
    for (const Course& course : GetCityLayout().courses) {
        // The two maxima are taken separately and may come from different courses, so the markers
        // suffice for whichever course is driven.
        checkpoints = std::max(checkpoints, course.checkpoints.size());
        grid = std::max(grid, course.grid.size());
    }
    map.map_race_checkpoints = AddMarkerLayer(picture, "map_race_checkpoints");
    // Runs once more than the longest course has checkpoints: 12 of them give 13 markers. The
    // rivals below get exactly as many as the largest grid.
    for (size_t i = 0; i <= checkpoints; ++i) {
        Node& marker = AddShape(*map.map_race_checkpoints, "checkpoint", Sized({12, 12}), theme::kInk, kRound).node();
        AddShape(marker, "dot", Fill(2), theme::kCool, kRound);
        marker.SetActive(false);
    }
    map.map_bots = AddMarkerLayer(picture, "map_bots");
    for (size_t i = 0; i < grid; ++i) {
        ui::Image& marker = AddPicture(*map.map_bots, "bot", Sized({17, 17}), DartSprite());
        marker.color = theme::kBad;
        marker.node().SetActive(false);
    }
}

void AddEventTemplate(Node& layer) {
    Node& marker = AddShape(layer, "event", Sized({26, 26}), kWhite, kRound).node();
    // The negative inset puts the rim one unit outside the disc.
    AddShape(marker, "rim", Fill(-1), kWhite, {.radius = kMinimapSize, .outline = 1.5f});
    AddShape(marker, "core", Fill(4.5f), theme::kInk, kRound);
    AddIcon(marker, "flag", Sized({13, 13}));

    auto& marker_ui = marker.Add<UI::MapEventUI>();
    Node& label =
        AddShape(marker, "raceTypeText", At(kCenter, {0, -26}, {58, 18}), theme::kInk.WithAlpha(0.85f), {.radius = 4})
            .node();
    // The text shares a node with its dark backing, so moving or hiding the label takes both
    // along.
    marker_ui.raceTypeText = label.Add<ui::Text>();
    marker_ui.raceTypeText->style = theme::kValue.Sized(14).Centered();
    // An invisible target of touch size, since the marker itself is only 26 units across.
    Node& target = AddShape(marker, "SetUpTeleport", Sized(Vec2{theme::kTouch}), kWhite.WithAlpha(0), kRound).node();
    marker_ui.mapEventBtn = MakeButton(target, {"SetUpTeleport", {}});
    // Stays off, as it is a template and not an event.
    marker.SetActive(false);
}

Node& AddEdgeArrows(Node& minimap) {
    Node& layer = AddRect(minimap, "far_events", Sized({}));
    // The arm has no size and stands at the minimap's middle, with its arrow 208 / 2 - 4 = 100
    // units out. Turning the arm therefore carries the arrow round the rim, pointing outward.
    Node& arm = AddHidden(layer, "far_event", Sized({}));
    AddPicture(arm, "arrow", At(kCenter, {0, kMinimapSize / 2 - 4}, {22, 22}), DartSprite());
    return layer;
}

/// The picture with all its markers, which moves between the two frames.
void AddMapContent(Node& parent, Gameplay_UI& game) {
    // The caller must have stored the controller in `game` by now.
    BigMapController& controller = *game.bigMapController;
    controller.minimapMask = DiscSprite();
    controller.mapMaskImage = AddShape(parent, "map", Fill(), kClear);
    controller.mapMaskImage->sprite = controller.minimapMask;
    controller.mapRectTransform = controller.mapMaskImage->node();
    // Clips the picture and its markers to the sprite set above, which starts as the minimap's
    // disc.
    controller.mapRectTransform->Add<ui::Mask>();

    MapMarkers& map = game.map;
    map.minimap_scale = kMapScale;
    // The distance in metres at which a marker comes within 6 units of the minimap's rim: 98 /
    // (0.52 * 1.25), about 151 m. It has to follow any change of size, scale or zoom.
    map.far_distance = (kMinimapSize / 2 - 6) / (kMapScale * kMinimapZoom);
    map.map_pivot = AddRect(*controller.mapRectTransform, "map_pivot", Sized({}));
    Node& picture =
        AddPicture(*map.map_pivot, "minimap_map", Sized(Vec2{kCityMapMetres * kMapScale}), CityMapPicture()).node();
    map.minimap_map = picture;
    AddRaceMarkers(picture, map);
    // Added after the checkpoints and rivals, so events are drawn over them.
    map.map_events = AddMarkerLayer(picture, "map_events");
    AddEventTemplate(*map.map_events);

    // Hangs beside the picture and not on it, so the picture can move or turn beneath the player's
    // arrow without taking it along. Coming later, it is also drawn over the markers.
    map.map_player_pivot = AddRect(*map.map_pivot, "map_player_pivot", Sized({}));
    AddShape(*map.map_player_pivot, "glow", Sized({26, 26}), theme::kCool.WithAlpha(0.55f), {.radius = 13, .blur = 5});
    AddPicture(*map.map_player_pivot, "arrow", Sized({22, 22}), DartSprite());
}

} // namespace

void AddMinimap(Node& parent, Gameplay_UI& game) {
    // Put on the canvas's node, so it does not depend on the minimap being shown.
    auto& controller = game.node().Add<BigMapController>();
    game.bigMapController = controller;
    controller.gameplayUi = game;

    const Place corner = At(kTopLeft, {theme::kMargin, -theme::kMargin}, Vec2{kMinimapSize});
    Node& minimap = AddShape(parent, "minimap", corner, kMapBackground.WithAlpha(0.92f), kRound).node();
    controller.minimap = minimap;
    // The size is divided by the zoom that the next line applies: 204 / 1.25 = 163.2, which is
    // scaled back to 204 and leaves 2 units of the 208 wide plate on each side.
    controller.minimapParent = AddRect(minimap, "minimapParent", Sized(Vec2{(kMinimapSize - 4) / kMinimapZoom}));
    controller.minimapParent->SetLocalScale(kMinimapZoom);
    AddMapContent(*controller.minimapParent, game);
    AddShape(minimap, "rim", Fill(), kWhite.WithAlpha(0.75f), {.radius = kMinimapSize, .outline = 3});
    // Comes after the map and the rim, so the arrows are drawn over both.
    game.map.far_events = AddEdgeArrows(minimap);

    Node& badge = AddShape(minimap, "badge", At(kBottomRight, {-2, 4}, {36, 36}), theme::kSheet, kRound).node();
    AddIcon(badge, "zoom_out_map", Sized({20, 20}));
    // Over the markers, so that the boss's, which is always a button, cannot take the press.
    Node& target = AddShape(minimap, "open", Fill(), kWhite.WithAlpha(0), kRound).node();
    MakeButton(target, {"ToggleBigMap:true", [&controller] { controller.ToggleBigMap(true); }}).shortcut = Key::kM;
}

void AddBigMap(Node& parent, Gameplay_UI& game) {
    // Fails without AddMinimap, which creates the controller.
    BigMapController& controller = *game.bigMapController;
    controller.maxMapScale = 3;
    controller.scaleSpeedMultiplier = 0.3f;

    Node& screen = AddModal(parent, "bigmap", kMapBackground);
    controller.bigmap = screen;
    Node& view = AddRect(screen, "scrollRect");
    controller.bigmapParent = AddRect(view, "bigmapParent", Sized(kBigMapSize));
    controller.scrollRect = view.Add<ui::ScrollView>();
    controller.scrollRect->content = controller.bigmapParent;
    // What is dragged is the large parent, but the extent is the rect of the map within it.
    controller.scrollRect->extent = controller.mapRectTransform;
    controller.scrollRect->vertical = true;

    AddTitle(screen, "map_title", "CITY MAP", At(kTopLeft, {theme::kMargin, -theme::kMargin}, {280, 56}));
    Node& hints = AddColumn(screen, "hints", At(kBottomLeft, Vec2{theme::kMargin}, {260, 110}), 1, 6);
    const auto hint = [&](const char* gesture, const char* meaning) {
        // Hints differ in width, so anchors and pivot are all moved to the left edge to make the
        // key caps line up.
        auto& rect = AddKeyHint(hints, gesture, meaning).Require<ui::Rect>();
        rect.anchor_min.x = rect.anchor_max.x = rect.pivot.x = 0;
    };
    hint(Device::IsPhone() ? "TAP" : "CLICK", "TRAVEL TO A RACE");
    hint("DRAG", "MOVE");
    if (Device::IsPhone()) hint("PINCH", "ZOOM AND TURN");

    ui::Button& close = AddButton(screen, {"ToggleBigMap:false", [&controller] { controller.ToggleBigMap(false); }},
                                  "CLOSE", "close", At(kTopRight, {-theme::kMargin - 4, -theme::kMargin}, {170, 56}));
    close.shortcut = Key::kEscape;
    // M opens the map from the minimap, so the same key closes it again.
    close.second_shortcut = Key::kM;
}

void AddTeleportDialog(Node& parent, Gameplay_UI& game) {
    const Dialog dialog = AddDialog(parent, "teleportDialog", "TELEPORT", "near_me", {540, 290});
    Invitations& invitations = game.invitations;
    invitations.teleportDialog = dialog.root;
    AddLabel(dialog.body, "offer", "Watch a short video to jump straight to this race.", Fill(),
             theme::kBody.Centered());
    AddButton(dialog.buttons,
              {"ToggleTeleportDialog:false", [&invitations] { invitations.ToggleTeleportDialog(false); }}, "I'LL DRIVE",
              "close", Sized({210, 56}))
        .shortcut = Key::kEscape;
    // Only this button goes into the list; the one that declines stays out of it, so the dialog
    // can still be closed.
    game.hidePCobjects.emplace_back(AddButton(dialog.buttons,
                                              {"AcceptTeleport", [&invitations] { invitations.AcceptTeleport(); }},
                                              "TELEPORT", "smart_display", Sized({230, 56}), Look::kReward)
                                        .node());
}

} // namespace sidestreet::content::hud

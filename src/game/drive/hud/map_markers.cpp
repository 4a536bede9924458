/*
 * Turns world positions into places on the map picture and keeps the markers for invitations, bots
 * and checkpoints there. MiniMap is the regular update: it places picture and arrow for the
 * current mode, then refreshes the invitations outside races, and the bots. Invitation markers are
 * copied from a template at child 0 of two parallel lists, while bots and checkpoints use fixed
 * pools that are switched on and off. Only the index ties a marker to its invitation, so markers
 * must be added in the order of the invitation list and cleared along with it.
 */
#include "game/drive/hud/map_markers.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/race/map_event.h"

namespace sidestreet {
namespace {

// The template is hidden, so its copy has to be switched on here.
Node& CopyTemplate(Node& parent) {
    Node& marker = parent.child(0).Copy(&parent);
    marker.SetLocalPosition({});
    marker.SetLocalRotation({});
    marker.SetActive(true);
    return marker;
}

// Drops the height, so that angles between two results are compass angles.
Vec3 Level(Vec3 direction) {
    return {direction.x, 0, direction.z};
}

} // namespace

void UI::MapEventUI::Initialize(const std::string& raceType, std::function<void()> onClick, bool uiIsActive,
                                EventStyle eventStyle) {
    raceTypeText->text = raceType;
    // Without this a second Initialize would leave the earlier handler on the button as well.
    mapEventBtn->clicked.Clear();
    mapEventBtn->clicked.Add(*this, std::move(onClick));
    // Kept so that closing the big map does not hide the label of a marker that started with it
    // shown.
    always_shown_ = uiIsActive;
    SetUIActive(uiIsActive);
    SetEventStyle(eventStyle);
}

void UI::MapEventUI::SetUIActive(bool active) {
    mapEventBtn->node().SetActive(active);
    raceTypeText->node().SetActive(active);
}

void UI::MapEventUI::SetEventStyle(EventStyle eventStyle) {
    if (eventStyle != EventStyle::Default && eventStyle != EventStyle::BossEvent) throw std::out_of_range("eventStyle");
    node().SetLocalScale(eventStyle == EventStyle::BossEvent ? BOSS_SCALE : DEFAULT_SCALE);
}

void MapMarkers::MiniMap() {
    const Node& camera = Camera::Main()->node();
    const float yaw = camera.euler().y;
    // Both axes are negated: at a scale of 2, a car at x 10, z 30 gives (-20, -60).
    const Vec2 under_player = MarkerPosition(game_.car->node().position());
    if (game_.BigMapMode) {
        ui::SetAnchoredPosition(*minimap_map, {});
        // The arrow is not in the turned picture, so the sign flips back: (-20, -60) puts it at
        // (20, 60).
        ui::SetAnchoredPosition(*map_player_pivot, -under_player);
        // Relative to the picture beside it, so it stays right however the big map is turned.
        ui::SetRotation(*map_player_pivot, -yaw);
    } else {
        ui::SetRotation(*map_pivot, yaw);
        // Shifts the picture so that the player's spot lies on the pivot. The map then turns about
        // the player.
        ui::SetAnchoredPosition(*minimap_map, under_player);
        ui::SetAnchoredPosition(*map_player_pivot, {});
        // A world rotation, which keeps the arrow upright and undoes the turn left by the big map.
        map_player_pivot->SetRotation({});
    }
    // Skipped in a race, where it would switch on again what HideEventMarkers has hidden.
    if (!game_.race.race_mode) UpdateEventMarkers(camera);
    UpdateBotMarkers();
}

void MapMarkers::UpdateEventMarkers(const Node& camera) {
    const std::vector<Handle<Node>>& events = game_.invitations.events;
    for (int i = 0; i < std::ssize(events); ++i) {
        // Child 0 is the template, so invitation 0 owns child 1. Each invitation needs its marker
        // added before this runs.
        Node& marker = map_events->child(i + 1);
        Node& edge_arrow = far_events->child(i + 1);
        const Vec3 position = events[i]->position();
        // The big map counts all invitations as near, which turns the edge arrows off. With a
        // far_distance of 200, one at 250 m is an arrow on the minimap and a marker on the big
        // map.
        const bool near = game_.BigMapMode || glm::distance(position, game_.car->node().position()) < far_distance;
        marker.SetActive(events[i]->active() && near);
        edge_arrow.SetActive(events[i]->active() && !near);
        if (near) {
            marker.SetRotation({});
        } else {
            // An invitation straight ahead of the camera gives 0, whatever its height.
            edge_arrow.SetEuler({0, 0, SignedAngle(Level(position - camera.position()), Level(camera.forward()), kUp)});
        }
    }
}

void MapMarkers::UpdateBotMarkers() {
    const std::vector<Handle<Node>>& bots = game_.race.bots;
    // Leaves the pool as it stands; HideRaceMarkers is what clears it.
    if (bots.empty()) return;
    for (int i = 0; i < map_bots->child_count(); ++i) {
        Node& marker = map_bots->child(i);
        // With three bots and a pool of five, markers 3 and 4 get null and are hidden.
        const Node* bot = i < std::ssize(bots) ? bots[i].get() : nullptr;
        marker.SetActive(bot != nullptr);
        if (!bot) continue;
        ui::SetAnchoredPosition(marker, MarkerPosition(bot->position()));
        // The 180 makes up for the half turn of the markers' parent.
        ui::SetRotation(marker, 180 - bot->euler().y);
    }
}

void MapMarkers::AddEventMarkers(const MapEvent& evnt, Color color, bool bossEvent) {
    const Vec3 position = evnt.node().position();
    Node& marker = CopyTemplate(*map_events);
    UI::MapEventUI& marker_ui = marker.Require<UI::MapEventUI>();
    // The handler keeps its own copy of the position, since a click can come long after the
    // reference to evnt has ended.
    marker_ui.Initialize(
        evnt.event_type, [this, position] { game_.invitations.SetUpTeleport(position); }, bossEvent,
        bossEvent ? UI::EventStyle::BossEvent : UI::EventStyle::Default);
    mapEnevtsUI.emplace_back(marker_ui);
    ui::SetAnchoredPosition(marker, MarkerPosition(position));
    marker.Require<ui::Image>().color = color;

    CopyTemplate(*far_events).child(0).Require<ui::Image>().color = color;
}

void MapMarkers::ClearEventMarkers() {
    // Removes child 1 until only the template is left, which relies on Destroy taking the child
    // out of its parent at once.
    for (Node* parent : {&*map_events, &*far_events}) {
        while (parent->child_count() > 1) parent->child(1).Destroy();
    }
    mapEnevtsUI.clear();
}

void MapMarkers::HideEventMarkers() {
    for (Node* parent : {&*map_events, &*far_events}) {
        for (int i = 1; i < parent->child_count(); ++i) parent->child(i).SetActive(false);
    }
}

void MapMarkers::PlaceCheckpoints() {
    const Node& checkpoints = *game_.race.race_checkpoints;
    // The shorter of the two lists sets the limit, so neither is read past its end.
    for (int i = 0; i < std::min(checkpoints.child_count(), map_race_checkpoints->child_count()); ++i) {
        ui::SetAnchoredPosition(map_race_checkpoints->child(i), MarkerPosition(checkpoints.child(i).position()));
    }
    ActivateMapCheckpoints();
}

// For a course of 8 this shows markers 0 to 7 and hides the rest of the pool.
void MapMarkers::ActivateMapCheckpoints() {
    for (int i = 0; i < map_race_checkpoints->child_count(); ++i) {
        map_race_checkpoints->child(i).SetActive(i < game_.race.race_checkpoints->child_count());
    }
}

void MapMarkers::DeactivateMapCheckpoint(int index) {
    const int pool_size = map_race_checkpoints->child_count();
    Log::Info("<color=green>map_race_checkpoints.childCount  {} </color>", pool_size);
    Log::Info("<color=green>DeactivateMapCheckpoint  {} </color>", index);
    // On a course of 8, index 3 hides markers 0 to 2 and shows 3 to 7. Markers beyond the course
    // are left alone.
    for (int i = 0; i < std::min(pool_size - 1, game_.race.race_checkpoints->child_count()); ++i) {
        map_race_checkpoints->child(i).SetActive(i >= index);
    }
}

void MapMarkers::HideRaceMarkers() {
    for (Node* pool : {&*map_race_checkpoints, &*map_bots}) {
        for (Node* marker : pool->Children()) marker->SetActive(false);
    }
}

} // namespace sidestreet

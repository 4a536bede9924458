#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "game/drive/fwd.h"

namespace sidestreet {

namespace UI {

enum class EventStyle { Default, BossEvent };

/// An invitation's marker. Its label and button show on the big map only, or always when it starts with them shown.
class MapEventUI : public Component {
public:
    static constexpr bool kCopyable = true;
    static constexpr float DEFAULT_SCALE = 1;
    static constexpr float BOSS_SCALE = 1.5f;

    void Initialize(const std::string& raceType, std::function<void()> onClick, bool uiIsActive, EventStyle eventStyle);
    void SetUIActive(bool active);
    void SetEventStyle(EventStyle eventStyle);
    /// The big map opening or closing.
    void FollowBigMap(bool open) { SetUIActive(open || always_shown_); }

    // Each on a child node of its own.
    Handle<ui::Text> raceTypeText;
    Handle<ui::Button> mapEventBtn;

private:
    bool always_shown_ = false;
};

} // namespace UI

/// Moves the map under the player's arrow, or the arrow over the big map, and keeps the markers on both.
class MapMarkers {
public:
    explicit MapMarkers(Gameplay_UI& game) : game_(game) {}

    void MiniMap();

    /// Adds the next invitation's marker and its arrow at the map's edge.
    void AddEventMarkers(const MapEvent& evnt, Color color, bool bossEvent);
    void ClearEventMarkers();
    void HideEventMarkers();

    /// Puts a marker on each of the running race's checkpoints.
    void PlaceCheckpoints();
    void ActivateMapCheckpoints();
    /// Shows the markers from `index` on, and hides those before it.
    void DeactivateMapCheckpoint(int index);
    void HideRaceMarkers();

    // Set by the scene. The markers' parents stand in the picture, turned by 180°; the edge arrows' does not.
    float minimap_scale = 1;           // canvas units per metre
    float far_distance = 0;            // m beyond which an invitation shows as an arrow at the edge
    Handle<Node> map_pivot;            // turns with the camera
    Handle<Node> minimap_map;          // the picture, under the pivot
    Handle<Node> map_player_pivot;     // the player's arrow, beside the picture
    Handle<Node> map_events;           // child 0 is the hidden template, with an image and a MapEventUI
    Handle<Node> far_events;           // child 0 is the hidden template, with an image on its first child
    Handle<Node> map_bots;             // a pool
    Handle<Node> map_race_checkpoints; // a pool, longer than the longest course

    std::vector<Handle<UI::MapEventUI>> mapEnevtsUI;

private:
    Vec2 MarkerPosition(Vec3 world) const { return Vec2{world.x, world.z} * -minimap_scale; }
    void UpdateEventMarkers(const Node& camera);
    void UpdateBotMarkers();

    Gameplay_UI& game_;
};

} // namespace sidestreet

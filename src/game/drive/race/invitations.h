#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/world.h"
#include "game/drive/fwd.h"

namespace sidestreet {

/// The saved table of race invitations, the few of them that stand in the city, and the teleport to one.
class Invitations {
public:
    explicit Invitations(Gameplay_UI& game) : game_(game) {}

    /// Only the first drive writes it.
    void WriteTableOnce();
    void ResetEvents();
    void AddEvent(int event_index, int pose, Color color, const std::string& type, int reward, int race, int laps,
                  bool bossEvent);
    void DisableEvents();
    int CalculateUnlockedEventsCount() const;

    void ShowRaceConfirmation(Race& race, MapEvent& evnt);
    void CloseRaceConfirmation();

    /// The nearest sprint; null when there is none.
    MapEvent* GetStartMapEvent() const { return Nearest(true); }
    MapEvent* GetNearestToPlayerMapEvent() const { return Nearest(false); }
    void StartRandomEvent();

    void SetUpTeleport(Vec3 position);
    void ToggleTeleportDialog(bool shown);
    void AcceptTeleport();
    void TeleportCallback();

    // Set by the scene.
    Handle<Node> events_poses;
    Template event_prefab; // its root has a MapEvent and a trigger, and is tagged "Events"
    std::vector<Handle<Race>> Races;
    Color bossEventColor;
    Handle<Node> race_confirmation;
    Handle<Node> teleportDialog;

    // The invitations in the city, in the order of their markers.
    std::vector<Handle<Node>> events;
    std::vector<Handle<MapEvent>> mapEventsInstances;

private:
    void Offer(int event_index, bool boss);
    MapEvent* Nearest(bool sprints_only) const;
    void Teleport();

    Gameplay_UI& game_;
    Vec3 currentTeleportPosition;
};

} // namespace sidestreet

#pragma once

#include <string>

#include "engine/core/color.h"
#include "game/drive/fwd.h"

namespace sidestreet {

/// An invitation in the street: driving into its trigger offers its race.
class MapEvent : public Component {
public:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Set by the template.
    Handle<ui::WorldText> title;
    Handle<ui::WorldText> info;
    Handle<Node> billboard; // turns to the camera

    // Set when it is placed, before its first frame.
    Handle<Gameplay_UI> game_manager;
    Handle<Race> race;
    std::string event_type;
    int event_index = 0;
    int reward = 0;
    int laps = 0;
    Color color; // of its map marker
};

/// Counts the wins that lead to the boss.
class BossSystem : public Component {
public:
    static constexpr std::string_view WINNED_RACES_QTY_PPK = "AVAILABLE_RACES_QTY";

    int WinnedRaces() const;
    void SetWinnedRaces(int wins);
    int AvaibleRaces() const { return maxAvaibleRaces - WinnedRaces(); }
    bool CurrentRaceIsBossRace() const { return WinnedRaces() >= maxAvaibleRaces; }
    void PlayerWonTheRace();

    Handle<Gameplay_UI> gameplayUi;
    int maxAvaibleRaces = 5;
};

} // namespace sidestreet

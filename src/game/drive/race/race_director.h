#pragma once

#include <string>
#include <vector>

#include "game/drive/countdown_sounds.h"
#include "game/drive/fwd.h"

namespace sidestreet {

/// Takes the player into a race and out again, and points the way.
class RaceDirector {
public:
    explicit RaceDirector(Gameplay_UI& game) : game_(game) {}

    void StartRaceAd();
    void StartRace();
    void RestartRace() { TyAgain(); }
    void TyAgain();
    void Exit_Race();
    void EndRace();

    void SpawnBot(const Node& spawn, Node* path, int index);
    /// Also stops it.
    void MovePlayerCar(Vec3 position, Quat rotation);
    /// Turns the guidance arrow, and passes the checkpoint it points at once the player is near.
    void GPS();

    // Set by the scene.
    Handle<Node> race_mode_ui;
    Handle<ui::Text> race_title;
    CountdownSounds countdown_sounds;
    Handle<Node> restartEventButton;
    Handle<Node> finishEventButton;
    Handle<Node> gps_arrow; // points along its z; meant to hang under the camera

    bool race_mode = false;
    std::string race_type;
    Handle<Node> race_spawns;
    Handle<Node> race_checkpoints;
    Handle<Node> gps_target;
    std::vector<Handle<Node>> bots; // by their place on the grid

private:
    void ShowRaceScreen();
    void LineUp();
    /// Undoes a start, however far it has come.
    void ClearRace();
    Routine StartRaceWithDelay(float startDelay);
    Routine StartSinematicIntro(float startDelayInS);
    int IntroIndex() const;

    Gameplay_UI& game_;
    RoutineId countdown_{};
    RoutineId intro_{};
};

} // namespace sidestreet

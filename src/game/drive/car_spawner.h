#pragma once

#include <string>
#include <vector>

#include "game/drive/fwd.h"

namespace sidestreet {

/// Puts the player's car in the city, and remembers where it was left.
class CarSpawner {
public:
    explicit CarSpawner(Gameplay_UI& game) : game_(game) {}

    void Load_Cars();
    void Spawn_Cars();
    void SpawnCurrentCar();
    /// By its place in the catalogue, with the mod cars after it.
    void SpawnCar(int index);

    void SaveCarPosition();
    void ResetCarPositionAndDeleteSave();
    void ResetCarPosition();

    // Set by the scene.
    Handle<Node> spawns;               // its children are the free-roam spawn points
    Handle<Mod_Manager> mod_manager;   // may be empty
    std::vector<Handle<Node>> NOS_Obj; // shown only for a car that has nitro
    Bounds city_bounds;

    std::vector<std::string> cars;
    std::vector<std::string> car_mods;
    int player_spawn = 0;

private:
    Pose StartingPose() const;

    Gameplay_UI& game_;
};

} // namespace sidestreet

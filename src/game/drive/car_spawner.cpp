#include "game/drive/car_spawner.h"

#include "engine/core/random.h"
#include "game/car/car.h"
#include "game/car/car_list.h"
#include "game/car/mod_manager.h"
#include "game/common/car_keys.h"
#include "game/common/save_keys.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/levels/game_level_contorller.h"
#include "game/services/ads_service.h"
#include "game/services/save_bridge.h"
#include "platform/rooms/rooms.h"

namespace sidestreet {
namespace {

constexpr std::string_view kPositionKey = "car_pos";
constexpr std::string_view kRotationKey = "car_rot";

std::string SelectedSlot() {
    return CarKeys::SlotName(SaveBridge::GetIntOP(keys::kCar, 0));
}

} // namespace

void CarSpawner::Load_Cars() {
    if (const Car_List* catalogue = World::Find<Car_List>()) cars = catalogue->cars;
    if (mod_manager) car_mods = mod_manager->car_list;
}

void CarSpawner::Spawn_Cars() {
    player_spawn = Random::Range(0, spawns->child_count());
    SpawnCurrentCar();
}

void CarSpawner::SpawnCurrentCar() {
    if (SceneFlow::InTestDrive()) return SpawnCar(SaveBridge::GetIntOP(keys::kTestDriveCar, 0));

    std::vector<std::string> models = cars;
    models.insert(models.end(), car_mods.begin(), car_mods.end());
    const auto model = std::ranges::find(models, SaveBridge::GetStringOP(SelectedSlot(), ""));
    if (model != models.end()) SpawnCar(static_cast<int>(model - models.begin()));
}

void CarSpawner::SpawnCar(int index) {
    if (game_.car) game_.car->node().Destroy();
    const int mod_index = index < std::ssize(cars) ? -1 : index - static_cast<int>(cars.size());
    const bool is_mod = mod_index >= 0;
    if (index < 0 || mod_index >= std::ssize(car_mods) || (is_mod && game_.isOnline)) return;

    const std::string& model = is_mod ? car_mods[mod_index] : cars[index];
    const std::string prefab = is_mod ? "Mods/MOD_CAR" : Car_List::TemplateOf(model);
    Node& node = game_.isOnline ? platform::Rooms::Instantiate(prefab, StartingPose())
                                : World::Instantiate(prefab, StartingPose());
    if (game_.isOnline)
        SaveBridge::SetIntOP("onlineAttempts", SaturatingAdd(SaveBridge::GetIntOP("onlineAttempts", 0), 1));

    // A test car under an empty slot's name would leave its stock looks to the first car bought.
    const bool slot_is_empty = SaveBridge::GetStringOP(SelectedSlot(), "").empty();
    node.SetName(slot_is_empty ? CarKeys::PreviewName(model) : SelectedSlot());

    Car& car = node.Require<Car>();
    game_.car = car;
    if (is_mod) {
        car.mod_index = mod_index;
        car.listing.Car_Model = model;
    }
    car.drifting_reported.Add(game_, [this](bool drifting) { game_.drift.drifting = drifting; });
    car.tyres.drift_mode = car.tyres.drift_mode_active = game_.controls.drift_mode_global;

    const bool has_nitro = SaveBridge::GetIntOP(CarKeys(node.name()).NOS_Power(), 0) >= 1;
    for (const Handle<Node>& control : NOS_Obj) control->SetActive(has_nitro);
}

Pose CarSpawner::StartingPose() const {
    const Pose spawn = spawns->child(player_spawn).pose();
    if (game_.isOnline) return spawn;
    if (game_.LevelIsOnNow()) return game_.gameLevelContorller->PlayerSpawn()->pose();

    const Pose saved{SaveBridge::GetVector3OP(kPositionKey, spawn.position),
                     SaveBridge::GetQuaternionOP(kRotationKey, spawn.rotation)};
    const bool is_rotation = std::abs(glm::length(saved.rotation) - 1) < 0.1f;
    if (!city_bounds.Contains(saved.position) || !is_rotation) return spawn; // NaN fails both tests
    return {saved.position, glm::normalize(saved.rotation)};
}

void CarSpawner::SaveCarPosition() {
    if (!game_.car || game_.isOnline || game_.LevelIsOnNow()) return;
    SaveBridge::SetVector3OP(kPositionKey, game_.car->node().position());
    SaveBridge::SetQuaternionOP(kRotationKey, game_.car->node().rotation());
}

void CarSpawner::ResetCarPositionAndDeleteSave() {
    Services::AdsService::HideMRec();
    SaveBridge::DeleteKeyOP(kPositionKey);
    SaveBridge::DeleteKeyOP(kRotationKey);
    ResetCarPosition();
}

void CarSpawner::ResetCarPosition() {
    // The car is set down at rest: at speed it would be thrown from the spawn point into whatever is there.
    const Pose spawn = spawns->child(player_spawn).pose();
    if (game_.car) game_.race.MovePlayerCar(spawn.position, spawn.rotation);
}

} // namespace sidestreet

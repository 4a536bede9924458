/*
 * Answers questions about the running world with JSON, and moves the player's car. The questions
 * look up components and copy their values into the answer; where an object is missing, its list
 * stays empty and its number 0. The move throws instead when there is no car. Each handler reads
 * its whole line before it looks at the world.
 */
#include <stdexcept>

#include "apps/driver/command.h"
#include "engine/physics/rigid_body.h"
#include "game/car/car.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/race/map_event.h"
#include "game/drive/race/race.h"
#include "game/traffic/traffic_car.h"

namespace sidestreet::commands {
namespace {

Json Describe(const Car& car) {
    const Node& node = car.node();
    return {{"name", node.name()},
            {"model", car.listing.Car_Model},
            {"tag", node.tag()},
            {"pos", ToJson(node.position())},
            {"yaw", node.euler().y},
            {"up_y", node.up().y},
            {"Speed", car.Speed},
            {"gear", car.gearbox.gear},
            {"drift_angle", car.drift_angle},
            {"lap", car.lap},
            {"checkpoint", car.checkpoint},
            {"health", car.combat.health},
            {"player_name", car.player_name}};
}

// Lists the direct children only, in their order. A null parent fails the loop's condition at once
// and gives an empty array.
Json PositionsUnder(const Node* parent) {
    Json positions = Json::array();
    for (int i = 0; parent && i < parent->child_count(); ++i) positions.push_back(ToJson(parent->child(i).position()));
    return positions;
}

} // namespace

void ListCars(Driver&, Words& words, Json& answer) {
    words.End();
    // Both lists are made before the search, so a script finds them even when there are no cars.
    answer["cars"] = Json::array();
    answer["traffic"] = Json::array();
    World::ForEach<Car>([&](const Car& car) { answer["cars"].push_back(Describe(car)); });
    // The speed is the length of the velocity, so it is positive for a car that rolls backwards
    // too.
    World::ForEach<CarTraficSystem::TrafficCar>([&](const auto& car) {
        answer["traffic"].push_back(
            {{"pos", ToJson(car.node().position())}, {"speed", glm::length(car.rigidbody->velocity())}});
    });
}

void DescribeWorld(Driver&, Words& words, Json& answer) {
    words.End();
    const Car_List* catalogue = World::Find<Car_List>();
    answer["catalogue"] = catalogue ? Json(catalogue->cars) : Json::array();
    answer["invitations"] = Json::array();
    World::ForEach<MapEvent>([&](const MapEvent& evnt) {
        answer["invitations"].push_back({{"index", evnt.event_index},
                                         {"type", evnt.event_type},
                                         {"reward", evnt.reward},
                                         {"pos", ToJson(evnt.node().position())}});
    });

    const Gameplay_UI* game = World::Find<Gameplay_UI>();
    // Each step down to the race and its nodes may be null, and PositionsUnder takes the null that
    // results.
    const Race* race = game ? game->current_race.get() : nullptr;
    answer["checkpoints"] = PositionsUnder(race ? race->checkpoints.get() : nullptr);
    answer["waypoints"] = PositionsUnder(race ? race->path.get() : nullptr);
    answer["drifting"] = game && game->drift.drifting;
    answer["drift_score"] = game ? game->drift.drift_score : 0.0f;
}

void Place(Driver&, Words& words, Json&) {
    constexpr float kFarthest = 100'000; // m
    const Vec3 position = words.Position();
    const float yaw = Last(words, words.Number());
    // The distance is measured from the origin: (60000, 0, 80000) is exactly 100000 m away and
    // still passes.
    if (glm::length(position) > kFarthest) throw std::invalid_argument("that is too far away");
    Gameplay_UI* game = World::Find<Gameplay_UI>();
    if (!game || !game->car) throw std::runtime_error("there is no player's car");
    game->race.MovePlayerCar(position, Euler(0, yaw, 0));
}

} // namespace sidestreet::commands

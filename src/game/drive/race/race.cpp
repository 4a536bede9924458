/*
 * Runs one race on its course, from the countdown to the order of the result. RaceDirector fills
 * in the player's car, the laps and the bots before calling StartRace. Bots report gates through
 * their triggers and the player through RaceDirector::GPS; both end in NextCheckpoint, which moves
 * a car on or finishes it. The player's place is worked out anew each step until the first car
 * finishes.
 */
#include "game/drive/race/race.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/common/tags.h"
#include "game/drive/gameplay_ui.h"

namespace sidestreet {

void Race::StartRace() {
    race_started = false;
    player_place = 0;
    race_time = 0;
    finishers.clear();
    for (Node* checkpoint : checkpoints->Children()) checkpoint->SetActive(true);
    roadLine->SetActive(true);
    Start(start_race());
}

Routine Race::start_race() {
    game_manager->DeactivateMapCheckpoint(0);
    co_await Seconds{0.1f};

    cars = {player_car};
    for (const Handle<Node>& bot : game_manager->race.bots) {
        // Slots can be empty: a boss race fills only the first of them.
        if (bot) cars.emplace_back(bot->Require<Car>());
    }
    for (const Handle<Car>& car : cars) {
        car->lap = 1;
        if (IsCircuit()) car->circuit_race = true;
    }
    co_await Seconds{2};

    std::string& title = game_manager->race.race_title->text;
    // The cars are released 5.1 s after StartRace: 0.1 and 2 s of waiting, then three counts of 1
    // s.
    for (int count = 3; count > 0; --count) {
        title = std::to_string(count);
        game_manager->race.countdown_sounds.Count();
        co_await Seconds{1};
    }
    title = "GO";
    game_manager->race.countdown_sounds.Go();
    // Comes before the last wait, so "GO" stays up for a second while the cars already drive.
    Go();
    co_await Seconds{1};
    title.clear();
}

void Race::Go() {
    for (const Handle<Car>& car : cars) {
        car->WaitMode = false;
        car->inputs.EBrakeValue = 0;
    }
    Aim(*player_car, 0);
    race_started = true;
    Log::Info("<color=yellow>START RACING RACE</color>");
}

void Race::OnStep() {
    if (!race_started || finished) return;
    Rank(nullptr);
    race_time += kStep;
}

void Race::Rank(const Car* finisher) {
    const auto ahead = [&](const Handle<Car>& car) { return car != player_car && (car == finisher || IsAhead(*car)); };
    // Two rivals ahead give place 3.
    player_place = 1 + static_cast<int>(std::ranges::count_if(cars, ahead));
}

bool Race::IsAhead(const Car& rival) const {
    return Leads(rival, *player_car);
}

bool Race::Leads(const Car& a, const Car& b) const {
    if (a.lap != b.lap) return a.lap > b.lap;
    if (a.checkpoint != b.checkpoint) return a.checkpoint > b.checkpoint;
    // Both cars aim at the same gate here, so the nearer one leads. Before that, lap 2 at gate 0
    // beats lap 1 at gate 5.
    const Vec3 gate = checkpoints->child(a.checkpoint).position();
    return glm::distance(a.node().position(), gate) < glm::distance(b.node().position(), gate);
}

std::vector<Handle<Car>> Race::Standings() const {
    std::vector<Handle<Car>> rivals;
    for (const Handle<Car>& car : cars) {
        if (car && car != player_car) rivals.push_back(car);
    }
    const auto finish_order = [&](const Handle<Car>& car) {
        return std::ranges::find(finishers, car) - finishers.begin(); // those still racing come after all
    };
    std::ranges::stable_sort(rivals, [&](const Handle<Car>& a, const Handle<Car>& b) {
        const auto a_order = finish_order(a), b_order = finish_order(b);
        if (a_order != b_order) return a_order < b_order;
        // Equal orders occur only between cars still racing, as a finisher is listed once. With
        // finishers C and A, the rivals A, B and C get 1, 2 and 0 and come out as C, A, B.
        return a_order == std::ssize(finishers) && Leads(*a, *b);
    });
    if (player_car) {
        // From a place counted from 1 to an index: place 2 goes in at 1. A place of 0, before any
        // ranking, goes in front.
        const auto place = std::clamp<std::ptrdiff_t>(player_place - 1, 0, std::ssize(rivals));
        rivals.insert(rivals.begin() + place, player_car);
    }
    return rivals;
}

void Race::NextCheckpoint(Car& car_target, int c_index) {
    // Ignores gates taken out of order or touched again, so a shortcut doesn't count.
    if (c_index != car_target.checkpoint) return;
    if (c_index < checkpoints->child_count() - 1) {
        Aim(car_target, c_index + 1);
    } else if (IsCircuit() && car_target.lap < laps) {
        Aim(car_target, 0);
        ++car_target.lap;
    } else {
        FinishCar(car_target);
    }
}

void Race::Aim(Car& car, int checkpoint) {
    car.checkpoint = checkpoint;
    if (player_car != &car) return;
    game_manager->race.gps_target = checkpoints->child(checkpoint);
    game_manager->DeactivateMapCheckpoint(checkpoint);
}

void Race::FinishCar(Car& car) {
    car.WaitMode = true;
    // A finished car still aims at the last gate, so touching it again comes back here; it must
    // not be listed twice.
    if (std::ranges::find(finishers, &car, &Handle<Car>::get) == finishers.end()) finishers.emplace_back(car);
    if (player_car == &car) {
        game_manager->race.gps_target = nullptr;
        game_manager->Finish(player_place, race_time);
        roadLine->SetActive(false);
    } else if (!finished) {
        Rank(&car); // it may have crossed the line far from its middle, with the player nearer to that
    }
    finished = true;
}

void Checkpoint::ActivateNextCheckPoint(Car& car) {
    // The order of the nodes under checkpoints is the order of the course.
    race->NextCheckpoint(car, node().sibling_index());
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    if (ParentHasTag(other.node(), tags::kBot)) ActivateNextCheckPoint(other.node().parent()->Require<Car>());
}

} // namespace sidestreet

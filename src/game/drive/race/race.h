#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/drive/fwd.h"

namespace sidestreet {

/// A course, and the race that is run on it. Its node is active only during that race.
class Race : public Component {
public:
    static constexpr std::string_view kCircuit = "Circuit";
    static constexpr std::string_view kSprint = "Sprint";

    /// Begins the countdown.
    void StartRace();
    /// A car has reached a checkpoint. They count only in order.
    void NextCheckpoint(Car& car_target, int c_index);
    bool IsCircuit() const { return race_type == kCircuit; }
    /// The cars in the order of the result: the player at its place, the others in the order they finished, then in
    /// the order they stand on the course.
    std::vector<Handle<Car>> Standings() const;

    void OnStep() override;

    // Set by the scene.
    std::string race_type;
    Handle<Node> roadLine;
    Handle<Node> spawn_points;
    Handle<Node> checkpoints;
    Handle<Node> path; // the bots' waypoints

    Handle<Gameplay_UI> game_manager;
    Handle<Car> player_car;
    std::vector<Handle<Car>> cars; // the player's first
    int laps = 0;
    int player_place = 0; // 1 leads
    float race_time = 0;  // s since "GO"
    bool race_started = false;
    bool finished = false;              // by any car; the place and the time stand still from then on
    std::vector<Handle<Car>> finishers; // in the order they crossed the line

private:
    Routine start_race();
    void Go();
    void Aim(Car& car, int checkpoint);
    void FinishCar(Car& car);
    bool IsAhead(const Car& rival) const;
    /// Whether `a` is farther along the course than `b`.
    bool Leads(const Car& a, const Car& b) const;
    /// `finisher`, if any, counts as ahead wherever it stands.
    void Rank(const Car* finisher);
};

/// A gate of a course. Bots pass it by its trigger, the player by coming near.
class Checkpoint : public Component {
public:
    void ActivateNextCheckPoint(Car& car);
    void OnTriggerEnter(Collider& other) override;

    Handle<Race> race;
};

} // namespace sidestreet

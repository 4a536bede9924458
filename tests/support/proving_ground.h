#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "engine/input/input_event.h"
#include "game/car/car.h"
#include "support/game_test.h"

namespace sidestreet {

/// A flat, endless lot with a chase camera, on which cars are driven by keys one step at a time.
class ProvingGround : public GameTest {
public:
    static constexpr std::string_view kCarName = "CAR_0";

    /// A car standing on the road, not yet set up.
    static Car& Spawn(std::string_view model, Vec2 place = {}, float yaw = 0, std::string_view name = kCarName);
    static Car& SpawnBot(std::string_view model, Vec2 place, float yaw = 0);

protected:
    ProvingGround();

    /// Empties the lot.
    void Reset();
    /// Saves the most that the garage sells.
    static void SaveFullTuning();

    /// The player's car, set up and at rest in first gear. `drifting` follows it.
    Car& Ready(std::string_view model = "Pip", bool drift_mode = false);
    static Node& AddWall(Vec3 centre, Vec3 size);

    /// Holds these keys and releases the others.
    void Hold(std::initializer_list<Key> keys);
    /// Runs `each` after every step.
    void Run(
        float seconds, const std::function<void()>& each = [] {});
    /// Gives the seconds it took, or infinity.
    float RunUntil(const std::function<bool()>& done, float seconds);

    /// As the speedometer shows it.
    static float Shown(const Car& car) { return car.Speed * 1.6f; }

    bool drifting = false;
};

} // namespace sidestreet

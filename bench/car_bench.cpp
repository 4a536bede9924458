/*
 * Times one step of the world with a single car that has been put into a drift on flat ground. The
 * setup drives it there with pushed key events before the timed loop, which then only steps.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "content/cars/bodies.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/skid_marks.h"
#include "game/car/car.h"
#include "platform/platform.h"

namespace sidestreet {
namespace {

/// One whole step of a car in a drift: its rules, suspension, smoke and marks, its four wheels and its rigid body.
void CarStep(benchmark::State& state) {
    Engine engine;
    platform::Platform platform(engine, {});
    content::RegisterContent();
    Node& ground = World::Create("Ground", {{0, -5, 0}});
    ground.Add<BoxCollider>(Vec3{8000, 10, 8000});
    ground.Add<SkidMarks>();
    Car& car = World::Instantiate("Cars/Brawler", {{0, content::kOriginHeight, 0}}).Require<Car>();
    car.tyres.drift_mode = true;

    const auto hold = [&](Key key, bool down, double seconds) {
        engine.input.Push(KeyEvent{key, down});
        engine.Run(seconds);
    };
    hold(Key::kW, true, 2);
    // No time passes here: the steering joins the gas just as the handbrake goes down. W and D are
    // never let go, so they still hold during the timed steps.
    hold(Key::kD, true, 0);
    hold(Key::kSpace, true, 0.4);
    hold(Key::kSpace, false, 20);

    const std::function<void()> simulate = [&] { engine.physics.Step(); };
    // Read once `simulate` exists, so that making it is not counted. The counter is the total over
    // all iterations, not per step.
    const std::size_t allocations_before = AllocationCount();
    for (auto _ : state) engine.world.Step(simulate);
    const std::size_t allocated = AllocationCount() - allocations_before;
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["drift_angle"] = car.drift_angle;
}
BENCHMARK(CarStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sidestreet

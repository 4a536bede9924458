/*
 * Times a step of the world in which only the physics has work, with up to 26 cars in a built
 * town. Constant torque and steering keep the cars going round, so no input is needed. The layers
 * decide which colliders meet, and are set up before the first one is made.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace sidestreet {
namespace {

constexpr Layer kCarLayer = 1, kPointLayer = 2, kScoutLayer = 3, kSensorLayer = 4;

/// Blocks of houses with streets between them, 1.2 km square: 5,000 boxes and 1,500 trigger spheres.
void BuildTown() {
    Physics::SetLayerMeets(kPointLayer, MaskOf(kCarLayer, kScoutLayer));
    Physics::SetLayerMeets(kScoutLayer, MaskOf(kPointLayer));
    Physics::SetLayerMeets(kSensorLayer, MaskOf(kCarLayer));

    // The ground: 2 thick with its middle at -1, so its top lies at 0.
    std::vector<SceneryCollider::Box> boxes{{{600, -1, 600}, {1400, 2, 1400}}};
    for (int i = 0; i < 5000; ++i) {
        // Ten by ten blocks of fifty houses, seven to a row. House 1234 is in block {4, 0, 2} at
        // place {6, 0, 4}, so its middle is at {571, 5, 309}.
        const Vec3 block{i / 50 % 10, 0, i / 500}, house{i % 50 % 7, 0, i % 50 / 7};
        boxes.push_back({block * 120.0f + house * 11.0f + Vec3{25, 5, 25}, Vec3{10}});
    }
    World::Create("town").Add<SceneryCollider>(std::move(boxes));

    for (int i = 0; i < 1500; ++i) {
        // Ten lines along the streets, with a point every 8 m: point 151 is at {120, 0, 8}.
        Node& point = World::Create("point", {{i / 150 * 120, 0, i % 150 * 8}});
        point.SetLayer(kPointLayer);
        point.Add<SphereCollider>(3).trigger = true;
    }
}

/// Drives round a crossing for ever.
Node& AddCar(Vec3 position) {
    Node& car = World::Create("car", {position + Vec3{-10, 0.65f, 0}});
    car.SetLayer(kCarLayer);
    RigidBody& body = car.Add<RigidBody>(2000);
    body.SetCenterOfMass({0, -0.44f, 0.1f});
    body.swept = true;
    body.linear_damping = 0.1f;
    body.SetVelocity({0, 0, 8});
    car.Add<BoxCollider>(Vec3{1.8f, 1, 4.2f});
    for (const Vec3& corner : {Vec3{-1, 1, 1}, Vec3{1, 1, 1}, Vec3{-1, 1, -1}, Vec3{1, 1, -1}}) {
        auto& wheel = car.AddChild("wheel", corner * Vec3{0.8f, -0.235f, 1.35f}).Add<WheelCollider>();
        wheel.motor_torque = 150;
        // Only the front wheels steer. With 2.7 m between the axles, 15 degrees gives a circle of
        // about 2.7 / tan 15° = 10 m, the distance from the crossing at which the car starts.
        wheel.steer_angle = corner.z > 0 ? 15 : 0;
    }
    return car;
}

/// One step of the physics alone, in a town with that many cars.
void PhysicsStep(benchmark::State& state) {
    Engine engine;
    BuildTown();
    for (int i = 0; i < state.range(0); ++i) {
        // Eight crossings to a row: car 25 gets the one at {240, 0, 480}.
        Node& car = AddCar({120 * (1 + i % 8), 0, 120 * (1 + i / 8)});
        if (!state.range(1)) continue;
        Collider& sensor = car.Add<BoxCollider>(Vec3{2, 1, 8}, Vec3{0, 0, 6});
        sensor.trigger = true;
        sensor.layer = kSensorLayer;
        // Only the first car carries the wide scout sphere.
        if (i > 0) continue;
        Collider& scout = car.Add<SphereCollider>(150);
        scout.trigger = true;
        scout.layer = kScoutLayer;
    }
    // Lets the cars settle on their wheels before the timing.
    engine.Run(2);
    const std::function<void()> simulate = [&] { engine.physics.Step(); };
    for (auto _ : state) engine.world.Step(simulate);
}
BENCHMARK(PhysicsStep)
    ->ArgNames({"cars", "traffic_triggers"})
    ->Args({0, false})
    ->Args({1, false})
    ->Args({6, false})
    ->Args({26, true})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sidestreet

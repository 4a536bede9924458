/*
 * Assembles one traffic car on a node handed in by the caller: body collider, rigid body, horn,
 * painted shell, four wheels and the sensors at its nose. The measurements come from the body's
 * dimensions, while the driving settings and the mass are the same for all bodies. The root's
 * origin is at ground level, and the other heights are counted from there.
 */
#include "content/drive/traffic_car_template.h"

#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/tags.h"
#include "game/traffic/traffic_car.h"

namespace sidestreet::content {
namespace {

using namespace CarTraficSystem;

constexpr float kMass = 1100;        // kg: lighter than the player's car, which ploughs through
constexpr float kDrawDistance = 220; // m

constexpr TrafficCarSettings kDriving{
    .maxMotorTorque = 420,
    .maxBreakTorque = 1600,
    .maxVelocity = 13,
    .maxRotateVelocity = 8.5f,
    .maxWheelAngle = 40,
    .brakingDistance = 9,
    .wheelRotationSpeed = 7,
    .beepDuration = 1.6f,
    .deadCollisionForce = 250'000, // some 5 m/s gained or lost in one step
    .sensorLength = 9,
    .sensorsLayer = MaskOf(layers::kCar),
};

TrafficCarWheel& AddWheel(Node& root, TrafficBodyId body, float side, float end) {
    const TrafficDimensions size = DimensionsOf(body);
    const WheelSettings settings{.radius = size.wheel_radius, .suspension_distance = 0.2f, .mass = 25};
    const Vec3 hub{side * size.track / 2, size.wheel_radius, end * size.wheelbase / 2};

    // The collider sits half the suspension's travel above the hub, here 0.1 m.
    Node& node = root.AddChild("Collider", hub + kUp * (settings.suspension_distance / 2));
    auto& wheel = node.Add<TrafficCarWheel>();
    wheel.wheel = node.Add<WheelCollider>(settings);
    wheel.wheel->sideways_friction.stiffness = 6; // it keeps its lane without sliding
    // The visible wheel is a sibling of the collider, not its child, so it can turn without
    // turning the collider.
    wheel.wheelBodyTransform = root.AddChild("Wheel", hub);
    AddTrafficWheel(*wheel.wheelBodyTransform, body);
    return wheel;
}

void AddSenses(Node& root, TrafficCar& car, const TrafficDimensions& size) {
    const float nose = size.collider_center.z + size.collider_size.z / 2;
    // Both sensors start at the front corners and point 4 degrees outward. Over their 9 m that
    // spreads each by about 0.6 m, which covers a little more than the car's own width.
    const float flank = size.collider_size.x / 2;
    car.rightSensor = root.AddChild("rightSensor", {flank, 0.65f, nose}, Euler(0, 4, 0));
    car.leftSensor = root.AddChild("leftSensor", {-flank, 0.65f, nose}, Euler(0, -4, 0));

    // Narrow, so that two cars meeting at a junction seldom both wait for the other.
    Node& ahead = root.AddChild("ahead", {0, 0.8f, nose + 5.5f});
    // The box is 10 m long and centred 5.5 m ahead, so it reaches from 0.5 m to 10.5 m beyond the
    // nose and does not touch the car's own body. Its layer meets both traffic and the cars on
    // `kCar`, whereas `sensorsLayer` holds only `kCar`.
    ahead.SetLayer(layers::kTrafficSensor);
    ahead.Add<BoxCollider>(Vec3{1, 1, 10}).trigger = true;
}

} // namespace

void BuildTrafficCar(Node& root, TrafficBodyId body) {
    const TrafficDimensions size = DimensionsOf(body);
    root.SetName("TrafficCar");
    root.SetLayer(layers::kTraffic);
    root.Add<BoxCollider>(size.collider_size, size.collider_center);

    auto& car = root.Add<TrafficCar>(kDriving);
    car.rigidbody = root.Add<RigidBody>(kMass);
    car.rigidbody->SetCenterOfMass({0, 0.3f, 0.1f});
    car.rigidbody->linear_damping = 0.05f;
    car.rigidbody->angular_damping = 0.5f;
    car.beepAudioSource = root.Add<AudioSource>(sounds::Horn());

    Node& shell = AddTrafficBody(root, body);
    car.vehicalMeshRenderer = shell.Require<MeshRenderer>();
    car.vehicalMeshRenderer->draw_distance = kDrawDistance;
    car.bodyMaterialIndex = kTrafficPaintMaterial;
    car.visibleChecker = shell.Add<VisibleChecker>();

    // Only the front pair is kept by the car; the rear wheels are built the same way but need no
    // link from here.
    car.rfWheel = AddWheel(root, body, 1, 1);
    car.lfWheel = AddWheel(root, body, -1, 1);
    AddWheel(root, body, 1, -1);
    AddWheel(root, body, -1, -1);
    AddSenses(root, car, size);
}

} // namespace sidestreet::content

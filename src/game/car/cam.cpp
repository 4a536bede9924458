/*
 * Places the chase camera anew in each step: behind the target, then leaned and shaken, then
 * pulled in front of anything that hides the car. The order matters, since Follow sets the whole
 * orientation that LeanAndShake adds to, and AvoidObstacles casts along the final view. Nothing
 * moves until both the target and its car are found.
 */
#include "game/car/cam.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/car/car.h"
#include "game/car/prints.h"
#include "game/common/tags.h"

namespace sidestreet {
namespace {

bool HidesTheCar(const Node& obstacle) {
    return obstacle.tag() != tags::kPlayer && obstacle.tag() != tags::kPlayerCollider &&
           !ParentHasTag(obstacle, tags::kPlayer);
}

} // namespace

void CAM::OnStep() {
    if (!FindTarget()) return;
    Follow();
    LeanAndShake();
    AvoidObstacles();
}

// Looks up only the handles that are still empty, so a target set from outside is kept. The car is
// expected two levels above the target.
bool CAM::FindTarget() {
    if (!CAMCAM) CAMCAM = World::FindWithTag(tags::kCam);
    if (!car) car = CAMCAM;
    if (!camCarAttached) {
        const Node* mount = car ? car->parent() : nullptr;
        if (mount && mount->parent()) {
            camCarAttached = mount->parent()->Get<Car>();
        } else {
            Print("error");
        }
    }
    return car && camCarAttached;
}

// The target rides over the roof, which is under the road when the car is upside down.
Vec3 CAM::Aim() const {
    Vec3 aim = car->position();
    // Mirrors the target about the car's own height: with the car at 1 and the target at 0.2, the
    // aim is 1.8.
    if (car->up().y < 0) aim.y = std::max(aim.y, 2 * camCarAttached->node().position().y - aim.y);
    return aim;
}

void CAM::Follow() {
    const float yaw = node().euler().y;
    // Closes 3/60 of the angle in a step by default: 40 degrees behind turns by 2. The heading is
    // the one stored at the end of the previous call.
    const float heading = yaw + DeltaAngle(yaw, rotationVector.y) * Clamp01(rotationDamping / 60);
    const Vec3 target = Aim();
    // The extra height fades to nothing as the car rolls onto its side.
    node().SetPosition(target - Euler(0, heading, 0) * kForward * distance + kUp * (std::abs(car->up().y) * height));
    node().LookAt(target);
    rotationVector.y = car->euler().y;
}

void CAM::LeanAndShake() {
    Ease(d_angle, -std::clamp(camCarAttached->drift_angle / 3, -12.0f, 12.0f), 0.06f);
    node().SetLocalEuler(node().local_euler() + Vec3{std::abs(d_angle / 12), 0, d_angle / 10});

    cam_shake = camCarAttached->Speed / 30'000;
    const float sideways = Random::Range(-cam_shake, cam_shake);
    const float upward = Random::Range(-cam_shake, cam_shake);
    node().SetPosition(node().position() + node().right() * sideways + node().up() * upward);
}

void CAM::AvoidObstacles() {
    const Vec3 forward = node().forward();
    const float reach = glm::distance(node().position(), Aim());
    const QueryFilter solid{.layers = ~MaskOf(layers::kDebris, layers::kBullet)};
    // Cast from the target back to the camera, so the first hit is the obstacle nearest the car.
    const auto hit = Physics::Raycast(node().position() + forward * reach, -forward, reach, solid);
    if (!hit || !HidesTheCar(hit->collider->node())) return;

    // Rises more the nearer the obstacle is to the target: a hit 1.6 m away at a distance of 6.4
    // lifts the camera by 0.75 m.
    const float closeness = 1 - glm::distance(Aim(), hit->point) / distance;
    node().SetPosition(hit->point + forward * 0.25f + kUp * closeness);
}

} // namespace sidestreet

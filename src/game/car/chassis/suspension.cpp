/*
 * Once a step, moves the hub on each side of one axle to its visual wheel, then aims the arms at
 * their pivots, with the car's up as reference. Upper arms and steering rods are handled at the
 * front only.
 */
#include "game/car/chassis/suspension.h"

#include "engine/physics/wheel_collider.h"
#include "game/car/car.h"

namespace sidestreet {
namespace {

constexpr float kHubInset = 0.05f; // m

} // namespace

void Suspension::OnStep() {
    Follow(true);
    Follow(false);
}

void Suspension::Follow(bool left) const {
    const auto corners = car->rig.Corners();
    const CarRig::Corner& front = corners[left ? 0 : 1];
    const CarRig::Corner& corner = Front ? front : corners[left ? 2 : 3];
    if (!corner.collider.node().active()) return;

    Node& hub = left ? *Left_Suspension : *Right_Suspension;
    hub.SetPosition(corner.visual.position() + hub.right() * (left ? kHubInset : -kHubInset));
    // A rear hub gets no steering, and takes its roll from the front collider on the same side.
    hub.SetLocalEuler({0, Front ? corner.collider.steer_angle : 0, front.collider.node().euler().z});

    const Vec3 up = car->node().up();
    (left ? Left_Lower_Arm : Right_Lower_Arm)->LookAt(Lower_Arm_Pivot->position(), up);
    if (!Front) return;
    (left ? Left_Upper_Arm : Right_Upper_Arm)->LookAt(Upper_Arm_Pivot->position(), up);
    (left ? Left_Steering_Rod : Right_Steering_Rod)->LookAt(Steering_Rod_Pivot->position(), up);
}

} // namespace sidestreet

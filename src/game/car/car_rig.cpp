/*
 * Looks up the car's nodes by name once and hands them out as four corners. Find must run before
 * Corners, which dereferences the stored handles.
 */
#include "game/car/car_rig.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/node.h"
#include "game/car/wheel.h"

namespace sidestreet {

void CarRig::Find(Node& car) {
    // Fills the two handles passed in and returns the third, the Wheel on the corner node itself.
    const auto find = [&](std::string_view name, Handle<WheelCollider>& collider, Handle<Node>& visual) {
        const Node& corner = car.At(name);
        collider = corner.At("Collider").Require<WheelCollider>();
        visual = corner.At("Wheel");
        return Handle(corner.Require<Wheel>());
    };
    carRigidBody = car.Require<RigidBody>();
    // Corners pairs wheels_ with the named handles by index, so this order must match the one
    // there.
    wheels_ = {find("FL", FL, FLWheel), find("FR", FR, FRWheel), find("RL", RL, RLWheel), find("RR", RR, RRWheel)};
    shadow = car.At("shadow");
}

std::array<CarRig::Corner, 4> CarRig::Corners() const {
    return {{{*wheels_[0], *FL, *FLWheel, true},
             {*wheels_[1], *FR, *FRWheel, true},
             {*wheels_[2], *RL, *RLWheel, false},
             {*wheels_[3], *RR, *RRWheel, false}}};
}

} // namespace sidestreet

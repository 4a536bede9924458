/*
 * Forwards the component's enabling and disabling to the joint that it owns, which is built with
 * this hinge.
 */
#include "engine/physics/hinge.h"

#include "engine/physics/detail/joint.h"

namespace sidestreet {

Hinge::Hinge(const HingeSettings& settings) : settings(settings), joint_(std::make_unique<physics::Joint>(*this)) {}

Hinge::~Hinge() = default;

void Hinge::OnEnable() {
    joint_->Enter();
}

void Hinge::OnDisable() {
    joint_->Leave();
}

} // namespace sidestreet

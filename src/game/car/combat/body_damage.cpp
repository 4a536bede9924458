#include "game/car/combat/body_damage.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/hinge.h"
#include "engine/physics/rigid_body.h"
#include "game/car/car.h"
#include "game/common/tags.h"

namespace sidestreet {

void Mesh_Info::OnStart() {
    parent = node().parent();
    rigid = node().Get<RigidBody>() != nullptr;
}

void Mesh_Info::OnStep() {
    // A fallen part goes when its car does, or every race would leave its litter, and its livery, in the street.
    if (!parent && fallen_) return node().Destroy();
    if (!rigid || !parent || parent != node().parent()) return;
    if (!hinge_) hinge_ = node().Get<Hinge>();
    if (hinge_) return;
    node().SetParent(nullptr);
    fallen_ = true;
}

void MeshDamage::OnStart() {
    car = node().Get<Car>();
    Active = false;
}

void MeshDamage::OnStep() {
    if (delay > 0) delay -= 0.04f;
}

void MeshDamage::OnContact(const Contact& contact) {
    if (contact.other.node().tag() != tags::kBullet) Collision_Start(contact);
}

Routine MeshDamage::Collision(const Contact& /*collision*/) {
    co_return; // There is no deformation behind `Active`.
}

void MeshDamageCollider::OnContact(const Contact& contact) {
    Log::Debug("COLLISION!");
    if (mesh_damage) mesh_damage->Collision_Start(contact);
}

} // namespace sidestreet

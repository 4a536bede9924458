#include "game/car/combat/gun.h"

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "game/car/car.h"

namespace sidestreet {
namespace {

constexpr float kMuzzleImpulse = 200; // N s
constexpr float kBulletLife = 2;      // s
constexpr float kImpactCone = 55;     // degrees off the camera's axis within which a hit is shown

} // namespace

void Gun::OnStep() {
    if (shooting) {
        roll_speed = 15;
    } else if (roll_speed > 0) {
        roll_speed -= 0.1f;
    }

    if (timer < fire_dalay) {
        timer += kStep;
    } else if (shooting) {
        Shot();
        timer = 0;
    }

    if (roll_barrel && roll_speed > 0) roll_barrel->Rotate({0, 0, roll_speed});
}

void Gun::Shot() {
    fire_fx->Emit();
    Node& shot = World::Instantiate(bullet, bullet_spawn->pose());
    shot.DestroyAfter(kBulletLife);
    shot.Require<Bullet>().damage /= 2;
    shot.Require<RigidBody>().AddImpulse(shot.forward() * kMuzzleImpulse);
}

void Bullet::OnContact(const Contact& contact) {
    if (Car* car = CarCombat::OwnerOf(contact.other)) car->combat.health -= static_cast<float>(damage);
    ShowImpact(contact);
    node().Destroy();
}

void Bullet::ShowImpact(const Contact& contact) const {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 view = camera->node().forward();
    if (Angle(view, contact.point - camera->node().position()) > kImpactCone) return;

    // A step toward the camera keeps the flash from being cut off by what it hit.
    Node& impact = World::Instantiate(impact_fx, {contact.point - view, Euler(contact.normal)});
    impact.Require<ParticleEffect>().Emit();
    impact.DestroyAfter(1);
}

} // namespace sidestreet

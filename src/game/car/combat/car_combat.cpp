#include "game/car/combat/car_combat.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/car/car.h"
#include "game/car/combat/gun.h"
#include "game/common/tags.h"

namespace sidestreet {
namespace {

constexpr float kAimRange = 80; // m
// m/s into what is hit: at this a crash is heard at full volume, and a graze no quieter than the least share.
constexpr float kLoudestCrash = 12;
constexpr float kQuietestCrash = 0.12f;

void ShowEffect(const Template& effect, Vec3 position, float seconds) {
    World::Instantiate(effect, {.position = position}).DestroyAfter(seconds);
}

void Throw(Node& car, RigidBody& body) {
    const auto angle = [] { return static_cast<float>(Random::Range(-45, 45)); };
    car.Rotate({angle(), angle(), angle()});
    body.AddImpulse(car.up() * 11'000.0f);

    const float roll = Random::Range(0.0f, 1.0f);
    const float pitch = Random::Range(0.0f, 1.0f);
    body.AddTorqueImpulse((car.forward() * roll + car.right() * pitch) * 1200.0f);
}

} // namespace

Car* CarCombat::OwnerOf(const Collider& collider) {
    const Node& node = collider.node();
    return node.tag() == tags::kPlayerCollider && node.parent() ? node.parent()->Get<Car>() : nullptr;
}

void CarCombat::Aim(const Car& car) {
    const auto is_rival = [&](const Collider* collider) {
        const Car* other = OwnerOf(*collider);
        return other && other != &car && !other->combat.dead;
    };
    const Vec3 forward = car.node().forward();
    const Vec3 origin = car.node().position() + forward * 3.0f;
    // Bumper to bumper the ray starts inside the other car, where it would find nothing.
    gun->shooting = std::ranges::any_of(Physics::RaycastAll(origin, forward, kAimRange), is_rival, &RayHit::collider) ||
                    std::ranges::any_of(Physics::OverlapSphere(origin, 0.05f), is_rival);
}

void CarCombat::HoldFire() {
    gun->shooting = false;
}

void CarCombat::ShowCrash(const Car& car, const Contact& contact) const {
    if (car.Speed <= 3 || glm::length(contact.relative_velocity) <= 1) return;
    Node& crash = World::Instantiate(crash_fx, {.position = contact.point});
    crash.DestroyAfter(2);
    // Scraping along a wall makes a new contact every few steps, each as fast as a head-on hit: only the speed into
    // the wall says how hard it was, so a graze is not heard as a smash.
    if (auto* sound = crash.Get<AudioSource>()) {
        const float closing = std::abs(glm::dot(contact.relative_velocity, contact.normal));
        sound->volume = std::clamp(closing / kLoudestCrash, kQuietestCrash, 1.0f);
    }
}

void CarCombat::Wreck(Car& car) {
    car.Driveble = false;
    dead = true;
    HoldFire();
    dead_fx->SetActive(true);
    ShowEffect(boom_fx, car.node().position(), 3);
    Throw(car.node(), *car.rig.carRigidBody);
    car.livery.SetBodyOcclusion(1);
    car.bot.NavAgent->node().SetActive(false);

    // Nothing steps these loops any more, so they would drone on at their last note.
    car.engine.RevEngineSound->Stop();
    car.exhaust.RevExhaustSound->Stop();
    if (car.exhaust.NitroSound) car.exhaust.NitroSound->Stop();
    car.turbo.Silence();
}

} // namespace sidestreet

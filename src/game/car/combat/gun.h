#pragma once

#include "engine/scene/world.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// Fires bullets for as long as `shooting` is set.
class Gun final : public Component {
public:
    void OnStep() override;
    void Shot();

    Handle<Node> player; // the car
    Template bullet;     // with a `Bullet` and a rigid body
    Handle<Node> bullet_spawn;
    Handle<ParticleEffect> fire_fx;
    Handle<Node> roll_barrel; // may be empty
    float fire_dalay = 0;     // s between shots

    bool shooting = false;
    float timer = 0;      // s since the last shot
    float roll_speed = 0; // degrees a step
};

/// Hurts the car it meets, and ends at its first contact.
class Bullet final : public Component {
public:
    void OnContact(const Contact& contact) override;

    Template impact_fx; // with a particle effect on its root
    int damage = 0;     // health; a gun fires it at half

private:
    void ShowImpact(const Contact& contact) const;
};

} // namespace sidestreet

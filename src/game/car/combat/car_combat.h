#pragma once

#include "engine/scene/world.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// Health, the gun, crashes and the end.
class CarCombat {
public:
    /// The car whose body this collider is, or null.
    static Car* OwnerOf(const Collider& collider);

    /// Sets the gun firing while a live car stands in front of it.
    void Aim(const Car& car);
    void HoldFire();
    void ShowCrash(const Car& car, const Contact& contact) const;
    /// Throws the car into the air and leaves it burning.
    void Wreck(Car& car);

    Handle<Gun> gun;
    Handle<Node> guns;    // holds the gun; off after the set-up
    Handle<Node> dead_fx; // the wreck's fire
    Template crash_fx, boom_fx;

    float health = 100;
    bool dead = false;
};

} // namespace sidestreet

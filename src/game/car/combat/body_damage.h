#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/car/fwd.h"

namespace sidestreet {

class Hinge;

/// Lets a hinged part fall away from the car once its hinge has broken.
class Mesh_Info final : public Component {
public:
    void OnStart() override;
    void OnStep() override;

    // For the deformation, which is off.
    Vec3 folding_direction;
    bool plastic = false;

    Handle<Node> parent; // as it was at the start
    bool rigid = false;  // the part has a body of its own

private:
    Handle<Hinge> hinge_;
    bool fallen_ = false;
};

/// Where impacts would dent the body. It switches itself off when it starts, so they dent nothing.
class MeshDamage final : public Component {
public:
    void OnStart() override;
    void OnStep() override;
    void OnContact(const Contact& contact) override;

    void Collision_Start(const Contact& collision) { Start(Collision(collision)); }

    bool Active = false;
    Handle<Car> car;
    Handle<Node> Model;
    std::vector<Handle<Node>> Destruct_Meshes;
    float max_distance = 1;
    float damage_multiply = 1;
    Curve metall_impact_graph;
    float delay = 0; // the cool-down between impacts

private:
    Routine Collision(const Contact& collision);
};

/// Hands the contacts of an extra collider to a `MeshDamage`.
class MeshDamageCollider final : public Component {
public:
    void OnContact(const Contact& contact) override;

    Handle<MeshDamage> mesh_damage;
};

} // namespace sidestreet

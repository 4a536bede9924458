#include "game/drive/breakaway.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/common/tags.h"

namespace sidestreet {
namespace {

constexpr float kLeastCarMass = 500; // kg; anything lighter, a loose part or another post, leaves it standing
constexpr float kLyingTime = 45;     // s before a fallen post is cleared away
constexpr float kToppling = 0.6f;    // of the closing speed, as the turn of the post about its foot per metre
constexpr float kFastestTopple = 5;  // rad/s
constexpr float kUpward = 1.5f;      // m/s; the snap lifts it a little off its stump

} // namespace

void MergeLooks(Node& group) {
    MeshBuilder builder;
    for (Node* look : group.Children()) {
        const MeshRenderer* renderer = look->Get<MeshRenderer>();
        if (!look->active_self() && renderer && renderer->mesh) {
            builder.SetTransform(look->world_matrix()).AppendMerged(*renderer->mesh);
        }
    }
    group.Require<MeshRenderer>().mesh = std::make_shared<const Mesh>(builder.ToMesh());
}

void Breakaway::OnContact(const Contact& contact) {
    RigidBody* car = contact.other.body();
    if (broken_ || !car || car->kinematic() || car->mass() < kLeastCarMass) return;
    // The speed at which the car closed on the upright post before the impact, across it: the normal points from the
    // car to the post.
    Vec3 across = contact.normal;
    across.y = 0;
    if (glm::length(across) < 0.1f) return;
    across = glm::normalize(across);
    const float closing = glm::dot(contact.relative_velocity, across);
    if (closing < breaking_speed) return;

    // The contact has stopped the car as if the post stood firm. A light post that snaps takes only its share.
    const float share = mass / (mass + car->mass());
    const float kept = closing * (1 - share) - glm::dot(car->velocity(), across);
    car->SetVelocity(car->velocity() + across * std::max(kept, 0.0f));
    // Nor the spin that the blow gave it: a corner that clips a firm post at speed is thrown round, up and over.
    car->SetAngularVelocity(glm::mix(car->angular_velocity_before_contacts(), car->angular_velocity(), share));
    Fall(car->velocity());
}

void Breakaway::Fall(Vec3 car_velocity) {
    broken_ = true;
    if (auto* standing = node().Get<Collider>()) standing->SetEnabled(false);

    Node& fallen = World::Create("Fallen post", node().pose());
    fallen_ = fallen;
    fallen.SetLocalScale(node().world_scale());
    fallen.SetLayer(layers::kDebris);
    for (const Bounds& box : falls) {
        Node& part = fallen.AddChild("Collider");
        part.SetLayer(layers::kDebris);
        part.Add<BoxCollider>(box.size(), box.center());
    }
    std::vector<Node*> groups;
    for (const Handle<Node>& look : looks) {
        if (!look) continue;
        groups.push_back(look->parent());
        look->SetParent(&fallen);
        look->SetActive(true);
    }
    for (Node* group : groups) {
        if (group) MergeLooks(*group);
    }

    RigidBody& body = fallen.Add<RigidBody>(mass);
    body.linear_damping = 0.2f;
    body.angular_damping = 0.3f;
    Vec3 push = car_velocity;
    push.y = 0;
    body.SetVelocity(push + kUp * kUpward);
    if (glm::length(push) > 0.1f) {
        const float height = falls.empty() ? 1 : falls.front().size().y * node().world_scale().y;
        const float turn = std::min(glm::length(push) * kToppling / std::max(height / 2, 1.0f), kFastestTopple);
        // Struck low, its foot is kicked on ahead and its top falls back toward the car.
        body.SetAngularVelocity(glm::normalize(glm::cross(kUp, push)) * turn);
    }
    fallen.DestroyAfter(kLyingTime);
}

} // namespace sidestreet

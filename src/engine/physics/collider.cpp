/*
 * Passes a collider's switching on and off, its moves and its changes to its `Fitting`, and turns
 * each kind's fields into shapes when `Build` is called. A build may add no shape, as for an empty
 * hull or mesh.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/fitting.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"

namespace sidestreet {

using physics::Shape;

Collider::Collider() : fitting_(std::make_unique<physics::Fitting>(*this)) {}

Collider::~Collider() = default;

RigidBody* Collider::body() const {
    // A body that is not live is passed over, so a live one farther up takes the collider.
    for (const Node* at = &node(); at; at = at->parent()) {
        if (RigidBody* found = at->Get<RigidBody>(); found && found->live()) return found;
    }
    return nullptr;
}

void Collider::Refresh() {
    if (live()) fitting_->MarkChanged();
}

void Collider::OnEnable() {
    fitting_->Enter();
}

void Collider::OnDisable() {
    fitting_->Leave();
}

void Collider::OnMoved() {
    if (live()) fitting_->MarkMoved();
}

void BoxCollider::Build(Vec3 scale, std::vector<Shape>& shapes) const {
    // A mirroring scale of -2 turns size 1 at centre 1 into size 2 at centre -2.
    shapes.push_back(Shape::Box(glm::abs(size * scale), {center * scale}));
}

void SphereCollider::Build(Vec3 scale, std::vector<Shape>& shapes) const {
    const Vec3 stretch = glm::abs(scale);
    // A sphere cannot stretch: radius 0.5 under a scale of (1, 3, 2) becomes 1.5.
    shapes.push_back(Shape::Sphere(radius * std::max({stretch.x, stretch.y, stretch.z}), center * scale));
}

void ConvexCollider::Build(Vec3 scale, std::vector<Shape>& shapes) const {
    if (!points.empty()) shapes.push_back(Shape::Hull(points, scale));
}

void MeshCollider::Build(Vec3 scale, std::vector<Shape>& shapes) const {
    if (mesh && mesh->TriangleCount() > 0) shapes.push_back(Shape::Triangles(mesh, scale));
}

void SceneryCollider::Build(Vec3, std::vector<Shape>& shapes) const {
    for (const Box& box : boxes) shapes.push_back(Shape::Box(box.size, {box.center, box.rotation}, box.joined));
}

} // namespace sidestreet

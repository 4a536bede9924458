/*
 * Answers scene queries and steps the simulation. The static queries work on Simulation::Current()
 * and settle it before they search its index, while Step() drives the instance that this object
 * owns. The spans returned point into vectors kept in the simulation, which the next call of the
 * same query clears and refills.
 */
#include "engine/physics/physics.h"

#include <vector>

#include "engine/physics/detail/simulation.h"

namespace sidestreet {

using physics::Simulation;
using physics::Volume;

namespace {

physics::Search ToSearch(QueryFilter filter) {
    return {filter.triggers ? physics::kEveryGroup : physics::kSolidGroups, filter.layers};
}

Simulation& Settled() {
    Simulation& simulation = Simulation::Current();
    simulation.Settle();
    return simulation;
}

} // namespace

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {}

Physics::~Physics() = default;

// The direction is normalized, so `length` and hit distances share one unit. Of several hits at
// the same distance the first one reported stays.
std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, QueryFilter filter) {
    std::optional<RayHit> nearest;
    Settled().index.Cast({origin, Normalized(direction), length}, ToSearch(filter), [&](Volume&, const RayHit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

std::span<const RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float length, QueryFilter filter) {
    Simulation& simulation = Settled();
    std::vector<RayHit>& hits = simulation.ray_hits;
    hits.clear();
    simulation.index.Cast({origin, Normalized(direction), length}, ToSearch(filter),
                          [&](Volume&, const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

std::span<Collider* const> Physics::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    Simulation& simulation = Settled();
    std::vector<Collider*>& found = simulation.overlapped;
    found.clear();
    simulation.index.Near({center - radius, center + radius}, ToSearch(filter), [&](Volume& volume) {
        // The index is searched with the box around the sphere, so the shape itself is tested
        // here. The count keeps a collider with several volumes from being listed twice.
        if (volume.shape.Reaches(volume.pose, center, radius) && std::ranges::count(found, volume.collider) == 0) {
            found.push_back(volume.collider);
        }
    });
    return found;
}

void Physics::SetLayerMeets(Layer layer, LayerMask others) {
    Simulation::Current().layers.Set(layer, others);
}

void Physics::Step() {
    simulation_->Step();
}

} // namespace sidestreet

#include "engine/physics/detail/sweep.h"

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/simulation.h"

namespace sidestreet::physics {
namespace {

// Both in halves of the mover's least width.
constexpr float kSafeDepth = 0.6f;  // from which an ordinary contact still pushes it out the way it came
constexpr float kGrazeDepth = 0.2f; // at which it is left; a seam in a wall that it slides along is shallower

/// The share of `way` to take back so that the mover ends up just inside the other; 0 if there is no need.
float Overshoot(const Volume& mover, const Volume& other, Vec3 way) {
    const float thinness = mover.shape.thinness();
    const auto hit = other.shape.Stops(other.pose, mover.shape, mover.pose, way, kGrazeDepth * thinness);
    if (!hit) return 0;
    const float beyond = 1 - hit->distance;
    return -glm::dot(way, hit->normal) * beyond > (kSafeDepth - kGrazeDepth) * thinness ? beyond : 0;
}

} // namespace

void SweepBack(Body& body, Simulation& simulation) {
    float worst = 0;
    Vec3 back;
    for (const Volume* mover : body.solids()) {
        const float safe = kSafeDepth * mover->shape.thinness();
        if (glm::length(body.travel) <= safe) continue;
        Bounds swept = mover->shape.BoundsAt(mover->pose);
        swept.Include(Bounds{swept.min - body.travel, swept.max - body.travel});

        simulation.index.Near(swept, {kSolidGroups, simulation.layers.Meets(mover->layer)}, [&](const Volume& other) {
            if (other.body && (other.body->assembly == body.assembly || !other.shape.convex())) return;
            const Vec3 way = body.travel - (other.body ? other.body->travel : Vec3{});
            if (glm::length(way) <= safe || simulation.contacts.Touching(*mover, other)) return;
            if (const float overshoot = Overshoot(*mover, other, way); overshoot > worst) {
                worst = overshoot;
                back = way * overshoot;
            }
        });
    }
    if (worst == 0) return;
    body.travel -= back;
    body.motion.center -= back;
    body.node().SetPosition(body.node().position() - back);
    simulation.Settle();
}

} // namespace sidestreet::physics

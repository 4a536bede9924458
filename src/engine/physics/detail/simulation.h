#pragma once

#include <vector>

#include "engine/core/ambient.h"
#include "engine/physics/detail/joint.h"
#include "engine/physics/detail/reports.h"
#include "engine/physics/detail/solver.h"
#include "engine/physics/detail/volume_index.h"

namespace sidestreet::physics {

/// What the parts of the physics share, and the order of a step. Components enter and leave its lists themselves.
class Simulation : public Ambient<Simulation> {
public:
    /// Catches up with every collider and body that has changed since the last call.
    void Settle();
    void Step();

    std::uint64_t NextId() { return ++last_id_; }

    LayerMatrix layers;
    VolumeIndex index;
    Solver solver{layers};
    ContactReports contacts;
    TriggerReports triggers;

    std::vector<Body*> bodies;
    std::vector<Joint*> joints;
    std::vector<Fitting*> unsettled_fittings;
    std::vector<Body*> unsettled_bodies;

    // The answers of the last queries
    std::vector<RayHit> ray_hits;
    std::vector<Collider*> overlapped;

private:
    std::vector<Touch> touches_;
    std::uint64_t last_id_ = 0;
};

} // namespace sidestreet::physics

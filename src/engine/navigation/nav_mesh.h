#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace sidestreet {

struct NavMeshSettings {
    float cell_size = 1; // m
    float clearance = 3; // m kept between a path and the edge of the ground
    float reach = 30;    // m: how far off the mesh a point may lie and still be brought onto it
};

/// Where an agent can go, and the shortest ways across it.
class NavMesh {
public:
    /// `ground` holds three corners per triangle, in any winding; the triangles may overlap.
    /// Throws std::runtime_error when no walkable area is left.
    explicit NavMesh(std::span<const Vec3> ground, const NavMeshSettings& settings = {});
    ~NavMesh();

    /// The closest point of the mesh, if one is within reach.
    std::optional<Vec3> Nearest(const Vec3& point) const;

    /// Whether the straight line between the mesh's closest points to `from` and `to` stays on it.
    bool IsClear(const Vec3& from, const Vec3& to) const;

    /// Replaces `corners` with the turning points after `from`, ending as near to `to` as the mesh allows.
    void FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;

private:
    struct Detour;
    std::unique_ptr<Detour> detour_;
};

} // namespace sidestreet

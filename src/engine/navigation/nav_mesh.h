#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace sidestreet {

using NavTriangle = std::array<Vec3, 3>;

struct NavMeshSettings {
    float cell_size = 1; // m
    float clearance = 3; // m kept between a path and the edge of the ground
    float reach = 30;    // m: how far off the mesh a point may lie and still be brought onto it
};

/// Where an agent can go, and the shortest ways across it.
class NavMesh {
public:
    /// The triangles of `ground` may overlap, and wind either way.
    /// Throws std::runtime_error when no walkable area is left.
    explicit NavMesh(std::span<const NavTriangle> ground, const NavMeshSettings& settings = {});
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

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace sidestreet {

/// A scene's navigation mesh. It is built when an agent first needs it, so a scene without agents pays nothing.
class NavArea final : public Component {
public:
    explicit NavArea(std::function<std::vector<NavTriangle>()> ground, const NavMeshSettings& settings = {})
        : ground_(std::move(ground)), settings_(settings) {}

    const NavMesh& mesh();

private:
    std::function<std::vector<NavTriangle>()> ground_;
    NavMeshSettings settings_;
    std::unique_ptr<NavMesh> mesh_;
};

/// Moves its node along the shortest way to a destination; in a scene with no `NavArea`, in a straight line.
class NavAgent final : public Component {
public:
    void SetDestination(Vec3 point) { destination_ = point; }
    /// Puts it somewhere else at once.
    void Warp(Vec3 point);

    void OnStep() override;

    float speed = 0;       // m/s
    float top_speed = 150; // m/s, whatever `speed` asks
    /// Someone who steers straight at the agent. The agent then keeps to where that one can see it along the mesh, and
    /// comes back when it is lost from sight.
    Handle<Node> follower;

private:
    void Plan(const NavMesh* mesh);

    std::optional<Vec3> destination_;
    std::vector<Vec3> corners_; // the next one last
    int steps_to_plan_ = 0;
};

} // namespace sidestreet

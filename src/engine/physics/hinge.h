#pragma once

#include <limits>
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace sidestreet {

namespace physics {
class Joint;
}

struct HingeSettings {
    Vec3 anchor;           // in the node's space
    Vec3 axis = kRight;    // likewise
    float min_angle = -60; // degrees from the pose it was built in
    float max_angle = 60;
    /// Until a jolt of this many newtons the part is latched: it rides along as a plain child, touches nothing and
    /// costs nothing. A crash loads the hinge with the part's mass x the speed lost / 0.02 s.
    float loosen_force = 0;
    float break_force = std::numeric_limits<float>::infinity(); // N
};

/// Hangs the `RigidBody` of its node on the nearest one above it. The two never collide, and nothing done to the holder
/// by hand (a move, a new velocity, making it kinematic) strains the hinge. When it breaks, this component is removed.
class Hinge final : public Component {
public:
    HingeSettings settings;

    explicit Hinge(const HingeSettings& settings = {});
    ~Hinge() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<physics::Joint> joint_;
};

} // namespace sidestreet

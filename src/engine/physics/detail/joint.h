#pragma once

#include <memory>
#include <optional>

#include "engine/core/handle.h"
#include "engine/physics/detail/motion.h"
#include "engine/physics/hinge.h"

class btHingeConstraint;

namespace sidestreet {
class RigidBody;
}

namespace sidestreet::physics {

class Body;

/// The working side of a `Hinge`. The part is carried while it is latched or its holder is kinematic, and swings on
/// a Bullet constraint otherwise.
class Joint {
public:
    explicit Joint(Hinge& owner);
    ~Joint();

    void Enter();
    void Leave();
    /// Drops the constraint if it involves `body`, which is leaving the solver.
    void Release(const Body& body);

    // In the order of a step
    void ChooseMode();
    void Connect();
    /// False once the hinge has broken.
    bool Endure();

    Hinge& owner;

private:
    void DropConstraint();

    Handle<RigidBody> part_;
    Handle<RigidBody> holder_;
    std::optional<Pose> rest_; // of the part, in the holder's axes
    std::unique_ptr<btHingeConstraint> constraint_;
    Motion holder_motion_; // as the last step left it
    bool loose_ = false;
};

} // namespace sidestreet::physics

#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// The chase camera. It finds the player's car by itself; disable it to take the camera over.
class CAM final : public Component {
public:
    void OnStep() override;

    float distance = 6.4f; // m behind the target
    float height = 1.4f;   // m above it
    float rotationDamping = 3;

    Handle<Node> car; // the target that it follows
    Handle<Node> CAMCAM;
    Handle<Car> camCarAttached;
    Vec3 rotationVector; // y is the target's heading in the last step
    float d_angle = 0;   // the lean into a drift
    float cam_shake = 0; // m

private:
    bool FindTarget();
    Vec3 Aim() const;
    void Follow();
    void LeanAndShake();
    void AvoidObstacles();
};

} // namespace sidestreet

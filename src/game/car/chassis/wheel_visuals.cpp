#include "game/car/chassis/wheel_visuals.h"

#include "engine/core/clock.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/node.h"
#include "game/car/wheel.h"

namespace sidestreet {

void ShowWheels(const CarRig& rig) {
    for (const CarRig::Corner& corner : rig.Corners()) {
        TurnWheel(corner, corner.collider.rpm());
        ApplyLocalPositionToVisuals(corner);
    }
}

void TurnWheel(const CarRig::Corner& corner, float rpm) {
    // The spin is kept as an angle of its own: read back from a rotation, it folds over at the vertical.
    float& spin = corner.wheel.spin;
    spin = WrapAngle(spin + rpm / 60 * 360 * kStep);
    corner.visual.SetLocalEuler({spin, corner.front ? corner.collider.steer_angle : 0, 0});
}

void ApplyLocalPositionToVisuals(const CarRig::Corner& corner) {
    const Vec3 centre = corner.wheel.node().ToLocalPoint(corner.collider.WorldPose().position);
    corner.visual.SetLocalPosition(centre + kUp * corner.wheel.oversize);
}

} // namespace sidestreet

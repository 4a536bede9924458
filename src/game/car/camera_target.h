#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// The point on the car that the chase camera follows. It runs ahead with speed and swings with a slide.
class CameraTarget {
public:
    void Create(Node& car);
    void Step(const Car& car);

    Handle<Node> Cam;
    Vec3 CamTargetPos;   // its local position at rest
    float cam_angle = 0; // degrees of swing

private:
    void LookBack(float speed);
    void Swing(const Car& car);
};

} // namespace sidestreet

#pragma once

#include "engine/scene/component.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// Keeps the visible suspension of one axle attached to its wheels.
class Suspension final : public Component {
public:
    void OnStep() override;

    Handle<Car> car;
    bool Front = false;
    Handle<Node> Left_Suspension, Right_Suspension; // the hubs
    Handle<Node> Left_Lower_Arm, Right_Lower_Arm;
    Handle<Node> Left_Upper_Arm, Right_Upper_Arm;
    Handle<Node> Left_Steering_Rod, Right_Steering_Rod;
    Handle<Node> Left_Brake_Disc, Right_Brake_Disc;
    Handle<Node> Lower_Arm_Pivot, Upper_Arm_Pivot, Steering_Rod_Pivot;

private:
    void Follow(bool left) const;
};

} // namespace sidestreet

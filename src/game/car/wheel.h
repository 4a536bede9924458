#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// One corner of a car: its rim, the rim's colour and the fitment.
class Wheel final : public Component {
public:
    static constexpr std::string_view rim_asset = "WheelAsset"; // the template of the rim set

    void OnCreate() override;

    void SetUpWheel();
    /// A negative index takes the wheel off the car.
    void SetRim(int index);
    int RimCount() const;
    void LoadColor(float r, float g, float b);
    void LoadSavedAdjust();
    /// Each value counts within -0.5 to 0.5.
    void LoadAdjust(float radius, float new_camber, float height, float spacer);

    std::string wheel_position; // "Front" or "Rear"
    float direction = 1;        // 1 on the left, -1 on the right
    float radius_offset = 0.9f; // the corner's stock scale
    float wide_body_offset = 0; // m
    /// How much larger the drawn wheel's radius is than the simulated one, in m before the corner's scale. The visual
    /// wheel rides this much higher, so that its tyre still meets the road.
    float oversize = 0;

    Handle<Car> car;
    Handle<Node> wheel, collider;
    Vec3 default_pos;
    float camber = 0;
    bool wide_body = false;
    float spin = 0; // degrees that the visual wheel has rolled

private:
    Node& Rims() const;
};

} // namespace sidestreet

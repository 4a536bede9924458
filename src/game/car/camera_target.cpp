/*
 * Moves the followed node in the car's local space, easing its position by a fixed share per step
 * and turning it by gear and slide. Create must run first, as it stores the rest position that
 * Step works from.
 */
#include "game/car/camera_target.h"

#include "game/car/car.h"

namespace sidestreet {
namespace {

constexpr float kFollowRate = 0.06f;

void EaseToward(Node& node, Vec3 local_position) {
    node.SetLocalPosition(Lerp(node.local_position(), local_position, kFollowRate));
}

} // namespace

void CameraTarget::Create(Node& car) {
    Cam = car.At("CAM_Physics/CAM");
    CamTargetPos = Cam->local_position();
}

void CameraTarget::Step(const Car& car) {
    // Standing still gives -0.16; a Speed of 120 with a drift of 24 degrees gives 1 - 0.16 + 0.1 =
    // 0.94.
    const float lead = car.Speed / 120 - 0.16f + std::abs(car.drift_angle / 240);
    EaseToward(*Cam, {CamTargetPos.x, CamTargetPos.y, lead});
    if (car.gearbox.gear == Gearbox::kReverse) {
        LookBack(car.Speed);
    } else {
        Swing(car);
    }
}

void CameraTarget::LookBack(float speed) {
    Cam->SetLocalEuler({0, speed > 6 ? Lerp(Cam->local_euler().y, 180.0f, 0.05f) : 0, 0});
    // Step has already eased toward the lead; this second ease draws the node back toward rest.
    EaseToward(*Cam, CamTargetPos);
}

void CameraTarget::Swing(const Car& car) {
    struct Style {
        float gain, limit; // degrees
    };
    // Race mode wins over drift mode and swings the opposite way. A slide of 0.5 aims for -15,
    // held to -8, in a race, 17.5 in drift mode and 7.5 otherwise.
    const Style style = car.RaceMode ? Style{-30, 8} : car.tyres.drift_mode_active ? Style{35, 35} : Style{15, 15};
    Ease(cam_angle, car.Slide() * style.gain, 0.15f);
    Cam->SetLocalEuler({0, std::clamp(cam_angle, -style.limit, style.limit), 0});
}

} // namespace sidestreet

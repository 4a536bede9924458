#include "game/garage/camera/orbit_camera.h"

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/common/tags.h"

namespace sidestreet {
namespace {

constexpr float kEaseRate = 0.1f;
constexpr float kLowPitch = 3; // degrees; a drag stops lowering the camera here
constexpr float kMaxPitch = 50;
constexpr float kSwingPitch = 9;        // the lowest that a swing ends at
constexpr float kTopPitch = 33;         // shows what faces upward, from any side, with the flank still in view
constexpr float kSwingBreakDrag = 0.1f; // a drag this strong takes over from a swing
constexpr float kWallGap = 0.1f;        // m

constexpr float kNearZoom = 0.7f;
constexpr float kZoomPerNotch = 0.05f;
constexpr float kZoomPerPinchPixel = 0.001f;

float PitchOf(const Node& rig) {
    return DeltaAngle(0, rig.local_euler().x);
}

/// Pixels by which two fingers have moved apart in this frame.
float Pinch() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 2) return 0;
    const Vec2 span = touches[0].position - touches[1].position;
    return glm::length(span) - glm::length(span - touches[0].delta + touches[1].delta);
}

bool PartOfCar(const Node& node) {
    return node.tag() == tags::kPlayer || node.tag() == tags::kPlayerCollider || node.layer() == layers::kCar ||
           ParentHasTag(node, tags::kPlayer);
}

} // namespace

void OrbitCamera::Start() {
    cam = Handle<Camera>(Camera::Main())->node();
    cam_default_pos = rig().position();
    home_view_ = -rig().forward();
    FitToScreen();
}

void OrbitCamera::FitToScreen() {
    const Vec2 screen = Device::Current().screen_size;
    rig().SetLocalScale({1, 1, boom_stretch(screen.x / screen.y)});
}

Node& OrbitCamera::rig() const {
    return *cam->parent();
}

void OrbitCamera::Step(const ScreenModes& modes, VinylGrip grip, Vec2& drag) {
    if (cinema_cam) return rig().Rotate(cam_rotations / 100.0f);

    FitToScreen();
    // A vinyl in hand is placed through the camera: were it to go on settling, the vinyl would slide away under the
    // handle. It settles once the vinyl is let go.
    const bool holding_vinyl = grip == VinylGrip::kMoving || grip == VinylGrip::kScaling;
    if (!modes.performance_mode && !holding_vinyl) {
        cam->SetLocalPosition(Lerp(cam->local_position(), kRest * Vec3{1, 1, zoom}, kEaseRate));
    }
    if (!holding_vinyl) cam->SetLocalRotation(glm::slerp(cam->local_rotation(), Quat{}, kEaseRate));

    const bool orbits = !modes.OrbitLocked() || grip == VinylGrip::kIdle;
    if (orbits) RotateCamera(drag);
    if (grip == VinylGrip::kMoving || (orbits && Input::PointerHeld() && glm::length(drag) > kSwingBreakDrag)) {
        swing_target_.reset();
    }
    if (swing_target_) Swing();
    RaycastCamera();
}

void OrbitCamera::RotateCamera(Vec2& drag) {
    const float pitch = PitchOf(rig());
    if (drag.y > 0 ? pitch <= kLowPitch : pitch >= kMaxPitch) drag.y = 0;
    // The pitch is signed here, so a drag that overshoots the floor stops at 0 and does not wrap round to the top.
    rig().SetLocalEuler({std::clamp(pitch - drag.y, 0.0f, kMaxPitch), rig().local_euler().y + 2 * drag.x, 0});
}

void OrbitCamera::SwingTo(Vec3 from_pivot) {
    const float level = glm::length(Vec2{from_pivot.x, from_pivot.z});
    const float pitch = Degrees(std::atan2(from_pivot.y, level));
    if (pitch > kMaxPitch) {
        swing_target_ = {kTopPitch, rig().local_euler().y};
    } else {
        swing_target_ = {std::max(pitch, kSwingPitch), Degrees(std::atan2(-from_pivot.x, -from_pivot.z))};
    }
}

void OrbitCamera::Swing() {
    const Vec2 angles{PitchOf(rig()), rig().local_euler().y};
    const Vec2 left{swing_target_->x - angles.x, DeltaAngle(angles.y, swing_target_->y)};
    rig().SetLocalEuler({angles + left * kEaseRate, 0});
    if (glm::length(left) < 0.2f) swing_target_.reset();
}

void OrbitCamera::MovePivot(Vec3 point) {
    const Vec3 eye = cam->position();
    rig().SetPosition(point);
    cam->SetPosition(eye);
}

void OrbitCamera::RaycastCamera() {
    const float distance = glm::distance(rig().position(), cam->position());
    const Vec3 ahead = cam->forward();
    // The ray starts at the car, so the car is often the first thing that it meets, and the wall the second.
    for (const RayHit& hit : Physics::RaycastAll(cam->position() + ahead * distance, -ahead, distance)) {
        if (!PartOfCar(hit.collider->node())) return cam->SetPosition(hit.point + ahead * kWallGap);
    }
}

void OrbitCamera::Zoom(const ScreenModes& modes) {
    if (Device::IsDesktop()) {
        zoom -= Input::Scroll() * kZoomPerNotch;
    } else {
        zoom += Pinch() * (modes.performance_mode ? kZoomPerPinchPixel : -kZoomPerPinchPixel);
    }
    zoom = modes.performance_mode ? std::clamp(zoom, 0.5f, 1.5f) : std::clamp(zoom, kNearZoom, 1.0f);
    if (modes.livery_editor_mode) zoom = kNearZoom;
}

} // namespace sidestreet

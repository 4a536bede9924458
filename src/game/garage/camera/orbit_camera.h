#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/garage/fwd.h"
#include "game/garage/screen_modes.h"

namespace sidestreet {

/// The camera of the garage. It hangs on a rig whose rotation is the orbit.
class OrbitCamera {
public:
    /// Where the camera rests on its rig at zoom 1.
    static constexpr Vec3 kRest{0, 0.15f, -3.9f};

    /// Takes the main camera, and its rig's present place as the usual one.
    void Start();
    /// A tilt that is refused is taken out of `drag`.
    void Step(const ScreenModes& modes, VinylGrip grip, Vec2& drag);
    /// By the wheel or a pinch; once a frame.
    void Zoom(const ScreenModes& modes);

    Node& rig() const;
    /// Orbits another point from now on. The camera glides there.
    void MovePivot(Vec3 point);
    void ResetPivot() { MovePivot(cam_default_pos); }
    /// Swings round until it looks from that direction, or the player takes over.
    void SwingTo(Vec3 from_pivot);
    void SwingHome() { SwingTo(home_view_); }

    Handle<Node> cam;
    float zoom = 1; // a share of the distance; on the performance screen, the size of the list

    // Set by the scene.
    Curve boom_stretch{{1, 1}}; // of the rig along the camera's line, by the screen's width over its height
    bool cinema_cam = false;    // a turntable instead of the orbit
    Vec3 cam_rotations;         // of the turntable, in hundredths of a degree a step

private:
    void RotateCamera(Vec2& drag);
    void Swing();
    void FitToScreen();
    void RaycastCamera();

    Vec3 cam_default_pos;
    Vec3 home_view_;
    std::optional<Vec2> swing_target_; // pitch and yaw
};

} // namespace sidestreet

#pragma once

#include <string>
#include <vector>

#include "game/drive/fwd.h"

namespace sidestreet {

class Animator;

struct AnimationInformation {
    std::string animationName;
    float animationTime = 0; // s
};

/// Borrows the main camera for a short flight. The animator moves the camera, which hangs under this node meanwhile.
class SinematicCameraController : public Component {
public:
    static constexpr int kRaceIntro = 0;
    static constexpr int kShowdownIntro = 1; // the boss, and drift levels

    /// Cuts off a flight that is running.
    void StartAnimation(int animationIndex, Vec3 newStartAnimationPosition, Quat newStartAnimationRotation);
    /// Ends a running flight now, giving back the camera and the HUD.
    void CancelAnimation();
    float GetAnimationTime(int animationIndex) const { return animationInformations.at(animationIndex).animationTime; }
    void MoveCameraInStartPosition();

    // Set by the scene.
    Handle<Node> cameraTransform;
    Handle<Node> gameUI;
    Handle<CAM> cameraController;
    Handle<Animator> camAnimator;
    std::vector<AnimationInformation> animationInformations;

private:
    Routine Fly();
    void Land();

    Vec3 startAnimationPosition;
    Quat startAnimationRotation;
    int currentAnimationIndex = 0;
};

} // namespace sidestreet

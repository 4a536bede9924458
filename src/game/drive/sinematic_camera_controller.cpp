/*
 * Flies the main camera along an animation and then hands it back. StartAnimation stores the pose
 * and the index that Fly reads, Fly takes the camera from its controller and hides the HUD, and
 * Land undoes both, whether the flight ends by itself or is cancelled.
 */
#include "game/drive/sinematic_camera_controller.h"

#include "engine/scene/animator.h"
#include "game/car/cam.h"

namespace sidestreet {

void SinematicCameraController::StartAnimation(int animationIndex, Vec3 newStartAnimationPosition,
                                               Quat newStartAnimationRotation) {
    StopAllRoutines();
    startAnimationPosition = newStartAnimationPosition;
    startAnimationRotation = newStartAnimationRotation;
    currentAnimationIndex = animationIndex;
    Start(Fly());
}

void SinematicCameraController::CancelAnimation() {
    StopAllRoutines();
    // The camera hangs under this node only during a flight, so with none running the HUD and the
    // controller are left as they are.
    if (cameraTransform->parent() == &node()) Land();
}

void SinematicCameraController::MoveCameraInStartPosition() {
    cameraTransform->SetPosition(node().position());
    cameraTransform->SetLocalRotation({});
}

Routine SinematicCameraController::Fly() {
    const AnimationInformation& flight = animationInformations.at(currentAnimationIndex);
    cameraController->SetEnabled(false);
    gameUI->SetActive(false);
    node().SetPose({startAnimationPosition, startAnimationRotation});
    cameraTransform->SetParent(&node());
    MoveCameraInStartPosition();
    camAnimator->SetEnabled(true);
    camAnimator->Play(flight.animationName);
    co_await Seconds{flight.animationTime};
    Land();
}

void SinematicCameraController::Land() {
    camAnimator->SetEnabled(false);
    // Must precede the unparenting: under this node an identity local rotation means the node's
    // own rotation, but without a parent it would mean the world's.
    MoveCameraInStartPosition();
    cameraTransform->SetParent(nullptr);
    cameraController->SetEnabled(true);
    gameUI->SetActive(true);
}

} // namespace sidestreet

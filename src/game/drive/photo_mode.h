#pragma once

#include "engine/input/input.h"
#include "game/drive/fwd.h"

namespace sidestreet {

/// A free camera for taking pictures, flown by keys and mouse or by gestures while the player's car is held.
class PhotoMode : public Component {
public:
    void ActivatePhotoMode(bool active);
    void SkipTutorial();
    void ShowHideUI(bool value) { UIToHide->SetActive(value); }
    /// Whether something lies within `distance` of the position along one of the world's axes.
    bool CheckCollisions(Vec3 position, float distance) const;

    void OnStep() override;
    void OnFrame() override;
    void OnDestroy() override { Input::SetCursorVisible(true); }

    // Set by the scene.
    Handle<Gameplay_UI> gameplayUi;
    Handle<Node> UIToHide;
    Handle<Node> exitButton; // shown for exactly as long as the mode is on
    Handle<Node> tutorial_ui;
    Handle<CAM> mainCameraScript;
    Handle<Node> cameraTransform;
    LayerMask collisionMask = 0;
    float maxDistanceToTarget = 0; // m; beyond it the camera is drawn back to the car, in photo mode or not
    float sensitivity = 1.8f;      // degrees per unit of a mouse axis
    float scrollSpeed = 55;        // m per notch, per second of frame time
    float movementSpeed = 10;      // m/s
    float boostedSpeed = 50;       // m/s

    bool isPhotoModeActive = false; // the controls are live

private:
    void Enter();
    void Leave();

    void Fly();
    void Look();

    void ReadGestures();
    void Slide(const Touch& touch);
    void Turn(const Touch& touch);
    void Zoom(const Touch& first, const Touch& second);

    /// Unless that would leave the camera within `clearance` of something, or take it through something.
    void TryMove(Vec3 offset, float clearance);

    Handle<Car> car;
    Vec3 initialPosition;
    Vec3 initialRotation;
    bool isMoving = false;
    bool isRotating = false;
    bool isZooming = false;
};

} // namespace sidestreet

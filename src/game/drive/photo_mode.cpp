/*
 * Takes the camera off the car and lets the player fly it, with keys and mouse or, on a phone,
 * with fingers. ActivatePhotoMode enters and leaves. OnFrame handles keys and mouse directly but
 * only sorts touches into three gesture flags, which OnStep then carries out. Key flight, slides
 * and pinches go through TryMove, which refuses a move that would end too close to something or
 * pass through it. OnStep also finds the car, keeps it undrivable while the exit button shows, and
 * draws a distant camera back towards it.
 */
#include "game/drive/photo_mode.h"

#include <algorithm>
#include <array>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/car/cam.h"
#include "game/car/car.h"
#include "game/common/tags.h"
#include "game/drive/gameplay_ui.h"
#include "game/drive/levels/game_level_contorller.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr std::string_view kTutorialKey = "PhotoModeTutorial";

constexpr float kKeyClearance = 0.3f;   // m
constexpr float kTouchClearance = 0.5f; // m
constexpr float kSlidePerStep = 0.05f;  // m
constexpr float kDegreesPerPixel = 0.08f;
constexpr float kMetresPerPinchedPixel = 0.007f;
constexpr float kLeashPull = 0.01f; // of the way to the car, per step
constexpr float kSteepestLook = 89; // degrees

// Gives 1, -1 or 0; holding both keys cancels out.
float Axis(Key positive, Key negative) {
    return static_cast<float>(Input::KeyHeld(positive)) - static_cast<float>(Input::KeyHeld(negative));
}

} // namespace

void PhotoMode::ActivatePhotoMode(bool active) {
    exitButton->SetActive(active);
    ShowHideUI(!active);
    mainCameraScript->SetEnabled(!active);
    // Has to come before Enter, which takes the flag back while the tutorial is up.
    isPhotoModeActive = active;
    active ? Enter() : Leave();
}

void PhotoMode::Enter() {
    initialPosition = cameraTransform->position();
    initialRotation = cameraTransform->euler();
    if (car) car->Driveble = false;
    // The key is saved as soon as the tutorial is shown, not when it is skipped, so it comes up
    // once.
    if (SaveBridge::GetIntOP(kTutorialKey, 0) != 1) {
        tutorial_ui->SetActive(true);
        isPhotoModeActive = false;
        SaveBridge::SetIntOP(kTutorialKey, 1);
    }
}

void PhotoMode::Leave() {
    Input::SetCursorVisible(true);
    // The finger that pressed the exit button counted as a gesture, which the pedals would otherwise carry on.
    isMoving = isRotating = isZooming = false;
    const Handle<Levels::GameLevelContorller>& level = gameplayUi->gameLevelContorller;
    // A wrecked car stays undrivable, and so does one that a level still holds in its countdown.
    if (car) car->Driveble = !car->combat.dead && !(level && level->HoldsCar());
}

void PhotoMode::SkipTutorial() {
    tutorial_ui->SetActive(false);
    // Starts the input that Enter held back.
    isPhotoModeActive = true;
}

// Casts six rays along the world's axes, whichever way the camera faces. One hit within the
// distance is enough.
bool PhotoMode::CheckCollisions(Vec3 position, float distance) const {
    return std::ranges::any_of(std::array{-kForward, kForward, -kRight, kRight, kUp, -kUp}, [&](const Vec3& direction) {
        return Physics::Raycast(position, direction, distance, {.layers = collisionMask}).has_value();
    });
}

// A boosted frame can be longer than the clearance, so the way there is tested too.
void PhotoMode::TryMove(Vec3 offset, float clearance) {
    const Vec3 from = cameraTransform->position();
    // A zero offset has to leave early, as it would give the ray below no direction.
    if (offset == Vec3{} || CheckCollisions(from + offset, clearance)) return;
    if (Physics::Raycast(from, offset, glm::length(offset), {.layers = collisionMask})) return;
    cameraTransform->SetPosition(from + offset);
}

void PhotoMode::OnFrame() {
    if (!isPhotoModeActive) return;
    if (Device::IsPhone()) return ReadGestures();
    if (Clock::TimeScale() == 0) return Input::SetCursorVisible(true); // an ad is up, and needs closing
    if (Input::KeyPressed(Key::kC)) Input::SetCursorVisible(!Input::CursorVisible());
    if (Input::CursorVisible()) return;
    Fly();
    Look();
}

void PhotoMode::Fly() {
    Node& camera = *cameraTransform;
    camera.SetPosition(camera.position() + camera.forward() * (Input::Scroll() * Clock::Delta() * scrollSpeed));

    const float currentSpeed = Input::KeyHeld(Key::kLeftShift) ? boostedSpeed : movementSpeed;
    const Vec3 deltaPosition = camera.forward() * Axis(Key::kW, Key::kS) + camera.right() * Axis(Key::kD, Key::kA) +
                               camera.up() * Axis(Key::kQ, Key::kE);
    // While held, this returns the camera to the pose saved by Enter, and the move below starts
    // from there.
    if (Input::KeyHeld(Key::kB)) camera.SetPose({initialPosition, Euler(initialRotation)});
    // The clamp limits a frame to 1 m along each axis. At a speed of 10, a frame of 0.02 s moves
    // 0.2 m.
    TryMove(deltaPosition * Clamp01(Clock::Delta() * currentSpeed), kKeyClearance);
}

// The pitch stops short of the vertical, beyond which the picture would turn upside down.
void PhotoMode::Look() {
    const Vec2 turn = Input::MouseAxes() * sensitivity;
    if (turn == Vec2{}) return;
    const Vec3 angles = cameraTransform->euler();
    // DeltaAngle brings the angle into the range around zero, so 350 counts as -10. Clamped as it
    // is, 350 would jump to 89.
    const float pitch = std::clamp(DeltaAngle(0, angles.x) - turn.y, -kSteepestLook, kSteepestLook);
    cameraTransform->SetEuler({pitch, angles.y + turn.x, angles.z});
}

void PhotoMode::ReadGestures() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 1) {
        isMoving = isRotating = false;
        // A pinch lasts until the last finger lifts, so taking one finger away does not start a
        // slide or a turn.
        isZooming = touches.size() == 2 || (isZooming && !touches.empty());
    } else if (!isZooming && !isRotating) {
        // A resting finger slides the camera and becomes a turn once it moves. From then on it
        // stays a turn, even at rest, until the number of fingers changes.
        isRotating = touches[0].phase == Touch::Phase::kMoved;
        isMoving = !isRotating;
    }
}

void PhotoMode::OnStep() {
    // Searches only while there is no car, which may be spawned after this component starts.
    if (const Node* player = car ? nullptr : World::FindWithTag(tags::kPlayer)) car = player->Get<Car>();

    if (const std::span<const Touch> touches = Input::Touches(); !touches.empty()) {
        if (isMoving) Slide(touches[0]);
        if (isRotating) Turn(touches[0]);
        // The flag outlasts the second finger, so the count is tested before the second touch is
        // read.
        if (isZooming && touches.size() == 2) Zoom(touches[0], touches[1]);
    }

    if (!car) return;
    if (exitButton->active_self()) car->Driveble = false; // a level's "GO" may come meanwhile
    const Vec3 position = cameraTransform->position();
    const Vec3 target = car->node().position();
    if (glm::distance(position, target) > maxDistanceToTarget) {
        // The pull is a share of the whole distance: 60 m away, a step brings the camera 0.6 m
        // closer. It stops once the camera is within range.
        cameraTransform->SetPosition(Lerp(position, target, kLeashPull));
    }
}

void PhotoMode::Slide(const Touch& touch) {
    const Vec2 screen = Device::Current().screen_size;
    // On a screen 1200 wide the edge is at 1000: beyond it the camera goes right, below 200 left.
    // In between, the upper half means up and the lower half down.
    const float right_edge = screen.x / 1.2f;
    Vec3 direction = touch.position.y > screen.y / 2 ? kUp : -kUp;
    if (touch.position.x > right_edge) direction = cameraTransform->right();
    if (touch.position.x < screen.x - right_edge) direction = -cameraTransform->right();
    TryMove(direction * kSlidePerStep, kTouchClearance);
}

void PhotoMode::Turn(const Touch& touch) {
    Vec3 angles = cameraTransform->local_euler();
    Log::Debug("{}", angles.x);
    const Vec2 turn = touch.delta * kDegreesPerPixel;
    // Angles run from 0 to 360, so -50 reads as 310. An angle of 42 may only shrink and one of 307
    // only grow, which lets a turn that overshot a limit come back.
    const bool may_pitch = turn.y > 0 ? angles.x <= 40 || angles.x >= 305 : angles.x >= 310 || angles.x <= 45;
    if (may_pitch) angles.x += turn.y;
    angles.y -= turn.x;
    cameraTransform->SetLocalEuler(angles);
}

void PhotoMode::Zoom(const Touch& first, const Touch& second) {
    // Position less delta is where a finger was before. Fingers that go from 100 to 200 pixels
    // apart move the camera 0.7 m forward, and closing them moves it back.
    const float before = glm::distance(first.position - first.delta, second.position - second.delta);
    const float spread = glm::distance(first.position, second.position) - before;
    TryMove(cameraTransform->forward() * (spread * kMetresPerPinchedPixel), kTouchClearance);
}

} // namespace sidestreet

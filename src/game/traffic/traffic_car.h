#pragma once

#include "engine/scene/node.h"

namespace sidestreet {

class AudioSource;
class MeshRenderer;
class RigidBody;
class WheelCollider;

namespace CarTraficSystem {

/// Whether the renderer on its node was in view at the end of the last frame.
class VisibleChecker : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { Visible = false; }

    bool Visible = false;

private:
    Handle<MeshRenderer> renderer_;
};

/// Keeps a drawn wheel where its collider is.
class TrafficCarWheel : public Component {
public:
    void OnFrame() override;

    Handle<WheelCollider> wheel;
    Handle<Node> wheelBodyTransform;
};

struct TrafficCarSettings {
    float maxMotorTorque = 0;     // N m on each front wheel
    float maxBreakTorque = 0;     // N m
    float maxVelocity = 0;        // m/s
    float maxRotateVelocity = 0;  // m/s, within `brakingDistance` of the target
    float maxWheelAngle = 0;      // degrees
    float brakingDistance = 0;    // m
    float wheelRotationSpeed = 0; // share of the way to the wanted angle, per second
    float beepDuration = 0;       // s
    float deadCollisionForce = 0; // N
    float sensorLength = 0;       // m
    LayerMask sensorsLayer = 0;
};

/// An ambient car: it heads for its target, waits behind others, swerves from the player, and stays where it is after
/// a hard crash.
class TrafficCar : public Component {
public:
    explicit TrafficCar(const TrafficCarSettings& settings) : settings_(settings) {}

    /// Alive again, in a new colour.
    void ResetCar();
    void OnDead();

    void OnStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnContact(const Contact& contact) override;
    // The routine that would clear the flag ends when the car goes back to the pool.
    void OnDisable() override { beep = false; }

    // Set by the template.
    Handle<MeshRenderer> vehicalMeshRenderer;
    int bodyMaterialIndex = 0;
    Handle<RigidBody> rigidbody;
    Handle<VisibleChecker> visibleChecker;
    Handle<AudioSource> beepAudioSource;
    Handle<TrafficCarWheel> rfWheel;
    Handle<TrafficCarWheel> lfWheel;
    Handle<Node> rightSensor;
    Handle<Node> leftSensor;

    Handle<Node> targetTransform;
    bool carIsDead = false;

private:
    void CheckSensorsAndPlayerPosition();
    bool SensesPlayer(const Node& sensor) const;
    void Beep();
    Routine Honk();
    void DodgePath();
    void TargetThePath();
    void RotateWheels(float angle);
    void CalculateTorques();
    void ApplyTorques();

    TrafficCarSettings settings_;
    float currentMotorTorque = 0;
    float currentBrakeTorque = 0;
    Vec3 reletiveVectorToTarget;
    bool brake = false; // something is ahead
    bool playerOnTheRight = false;
    bool playerOnTheLeft = false;
    bool beep = false;
};

} // namespace CarTraficSystem
} // namespace sidestreet

/*
 * Gives the physics tests their common ground: an engine for each test, stepping by hand,
 * ready-made bodies, and a component that records contacts and trigger events. A test builds its
 * scene through the static helpers, advances it with Steps and then reads the witness or the
 * bodies. Errors counted by the world fail the test at its end.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace sidestreet {

/// Writes down what its node is told.
struct Witness : Component {
    // Names are copied as text, so a hit can still be read after its node is destroyed.
    struct Hit {
        std::string own, other;
        Vec3 normal, relative_velocity, impulse;
    };

    void OnContact(const Contact& contact) override {
        hits.push_back({contact.own.node().name(), contact.other.node().name(), contact.normal,
                        contact.relative_velocity, contact.impulse});
    }
    void OnTriggerEnter(Collider& other) override { heard += "enter " + other.node().name() + ";"; }
    void OnTriggerStay(Collider& other) override { heard += "stay " + other.node().name() + ";"; }
    void OnTriggerExit(Collider& other) override { heard += "exit " + other.node().name() + ";"; }

    // Empties the trigger events only; the contacts in hits keep adding up.
    std::string Take() { return std::exchange(heard, {}); }

    std::vector<Hit> hits;
    std::string heard;
};

/// Two tonnes on four wheels, in the proportions of the game's cars.
struct TestCar {
    explicit TestCar(const Pose& pose = {{0, 0.65f, 0}})
        : node(World::Create("car", pose)), body(node.Add<RigidBody>(2000)) {
        body.SetCenterOfMass({0, -0.44f, 0.1f});
        body.swept = true;
        node.AddChild("hull").Add<BoxCollider>(Vec3{1.8f, 1, 4.2f}, Vec3{0, 0.1f, 0});
        // The outer loop runs from front to rear and the inner from left to right, which gives
        // wheels its order.
        for (const float z : {1.35f, -1.35f}) {
            for (const float x : {-0.8f, 0.8f}) {
                Node& corner = node.AddChild("corner", {x, -0.265f, z});
                corner.SetLocalScale(0.9f);
                wheels.push_back(&corner.AddChild("wheel").Add<WheelCollider>());
            }
        }
    }

    void Brake(float torque) {
        for (WheelCollider* wheel : wheels) wheel->brake_torque = torque;
    }

    // The node must be declared before the body, which is added to it during initialisation.
    Node& node;
    RigidBody& body;
    std::vector<WheelCollider*> wheels; // front left, front right, rear left, rear right
};

class PhysicsTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(engine.world.errors(), 0); }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            // Each physics step runs inside a world step and is followed by the end of a frame, so
            // one count here is a full round of both.
            engine.world.Step([&] { engine.physics.Step(); });
            engine.world.EndFrame();
        }
    }

    /// Its top passes through the origin.
    static Node& AddGround(Quat tilt = {}) {
        Node& ground = World::Create("ground", {{}, tilt});
        ground.Add<SceneryCollider>(std::vector<SceneryCollider::Box>{{{0, -1, 0}, {1400, 2, 1400}}});
        return ground;
    }

    // It stands from y 0 to 4, with z at the middle of its thickness: a wall at 5 of thickness 1
    // has its near face at 4.5.
    static Node& AddWall(float z, float thickness) {
        Node& wall = World::Create("wall", {{0, 2, z}});
        wall.Add<BoxCollider>(Vec3{400, 4, thickness});
        return wall;
    }

    static RigidBody& AddFloatingCube(std::string name, Vec3 position, float mass = 1) {
        Node& node = World::Create(std::move(name), {position});
        node.Add<BoxCollider>();
        RigidBody& body = node.Add<RigidBody>(mass);
        body.gravity = false;
        return body;
    }

    Engine engine;
};

} // namespace sidestreet

/*
 * Puts a TestCar on flat, sloped or walled ground, advances the physics by a counted number of
 * steps and compares the outcome with a hand-derived figure or a tight limit. The expected speeds
 * take a step as 0.02 s, so 250 steps count as 5 s. Motor torque goes to wheels 2 and 3, steering
 * to wheels 0 and 1. A car at rest on level ground has its node at a height of 0.65, which is why
 * many starting poses use it. Tests that loop over cars destroy each one before placing the next.
 */
#include "engine/physics/rig.h"

namespace sidestreet {
namespace {

using WheelTest = PhysicsTest;

TEST_F(WheelTest, ACarRestsLevelAtHalfItsTravelWithoutJitter) {
    AddGround();
    TestCar car({{500, 1.2f, -480}, Euler(0, 30, 0)}); // far out, where floats are coarse
    Steps(200);

    const Vec3 rest = car.node.position();
    EXPECT_NEAR(rest.y, 0.65f, 0.002f);
    EXPECT_LT(Angle(car.node.up(), kUp), 0.1f);
    // The wheel's centre sits one radius, 0.27, above the ground at y = 0.
    EXPECT_NEAR(car.wheels[0]->WorldPose().position.y, 0.27f, 0.001f);
    for (int step = 0; step < 500; ++step) {
        Steps(1);
        ASSERT_LT(glm::distance(car.node.position(), rest), 0.001f) << step;
        ASSERT_LT(glm::length(car.body.angular_velocity()), 0.001f) << step;
    }
}

TEST_F(WheelTest, ABrakedCarHoldsStillOnASlopeWhicheverWayItFaces) {
    const Quat slope = Euler(10, 0, 0);
    AddGround(slope);
    for (const float yaw : {0.0f, 45.0f, 90.0f, 180.0f}) {
        for (const bool handbrake_only : {false, true}) {
            // Both parts of the pose go through the slope's rotation: the car starts at rest
            // height along the slope's normal, and yaw turns it about that normal.
            TestCar car({slope * Vec3{0, 0.65f, 0}, slope * Euler(0, yaw, 0)});
            car.Brake(handbrake_only ? 0 : 2200);
            // Assigned after Brake, so that this torque stands on wheels 2 and 3 in both cases.
            car.wheels[2]->brake_torque = car.wheels[3]->brake_torque = 1'000'000;
            Steps(150);
            const Vec3 parked = car.node.position();
            Steps(1500);
            EXPECT_LT(glm::distance(car.node.position(), parked), 0.002f) << yaw << " " << handbrake_only;
            car.node.Destroy();
        }
    }
}

TEST_F(WheelTest, AnUnbrakedCarRollsDownASlope) {
    const Quat slope = Euler(10, 0, 0);
    AddGround(slope);
    TestCar car({slope * Vec3{0, 0.65f, 0}, slope});
    Steps(100);
    // A rolling wheel must also be spun up. A solid disc adds half its mass to the inertia, so
    // four wheels of 40 make 2000 + 80 = 2080, and 2 s on the slope give about 3.28 m/s instead of
    // 3.41.
    const float rolling_mass = 2000 + 4 * 40 / 2.0f;
    EXPECT_NEAR(glm::length(car.body.velocity()), 2 * 9.81f * std::sin(Radians(10)) * 2000 / rolling_mass, 0.1f);
}

TEST_F(WheelTest, TorqueDrivesItStraightAndBrakesStopItWithoutReversingTheWheels) {
    AddGround();
    TestCar car;
    car.wheels[2]->motor_torque = car.wheels[3]->motor_torque = 1000;
    Steps(250);
    const float speed = car.body.velocity().z;
    // Two wheels at 1000 over a radius of 0.27 push with about 7400 N; 5 s of that on 2080 kg
    // gives 17.8 m/s.
    EXPECT_NEAR(speed, 5 * 2000 / 0.27f / 2080, 0.3f);
    EXPECT_NEAR(car.node.position().x, 0, 0.01f);
    EXPECT_NEAR(car.wheels[0]->rpm(), speed / 0.27f * 60 / (2 * kPi), 5);
    EXPECT_GT(car.wheels[2]->ground_hit()->forward_slip, 0.05f);

    car.wheels[2]->motor_torque = car.wheels[3]->motor_torque = 0;
    car.Brake(1'000'000);
    Steps(1);
    // A slip of -1 is a locked wheel on a car that still moves.
    EXPECT_FLOAT_EQ(car.wheels[0]->ground_hit()->forward_slip, -1);
    for (int step = 0; step < 150; ++step) {
        Steps(1);
        // Compared exactly: a brake that overshot zero would show up as a small backward spin.
        ASSERT_EQ(car.wheels[0]->rpm(), 0);
    }
    EXPECT_LT(glm::length(car.body.velocity()), 0.01f);
}

TEST_F(WheelTest, AStoppedCarStaysWhereItWasSetDown) {
    AddGround();
    TestCar car;
    car.wheels[2]->motor_torque = car.wheels[3]->motor_torque = 1000;
    Steps(250);
    // The torque must go first, or the car would drive away from its new place once stepping
    // resumes.
    car.wheels[2]->motor_torque = car.wheels[3]->motor_torque = 0;
    ASSERT_GT(car.wheels[0]->rpm(), 100);

    car.node.Teleport({{20, 0.65f, 0}});
    car.body.Stop();
    // No step has run since Stop, so the wheels' spin has to be cleared at once and not by
    // friction later.
    EXPECT_EQ(car.wheels[0]->rpm(), 0);
    Steps(100);
    EXPECT_LT(glm::distance(car.node.position(), Vec3{20, 0.65f, 0}), 0.01f);
    EXPECT_LT(glm::length(car.body.velocity()), 0.01f);
}

TEST_F(WheelTest, SteeringRightFollowsTheCircleOfItsWheelbase) {
    AddGround();
    TestCar car;
    car.body.SetVelocity({0, 0, 5});
    car.wheels[0]->steer_angle = car.wheels[1]->steer_angle = 10;
    Steps(75);
    // Speed over yaw rate is the radius of the turn, here 2.7 / tan 10° = 15.3 m. The ratio is
    // signed, so a turn to the left fails too.
    EXPECT_NEAR(glm::length(car.body.velocity()) / car.body.angular_velocity().y, 2.7f / std::tan(Radians(10)), 1.5f);
}

TEST_F(WheelTest, AHardLandingNeitherSinksNorThrowsTheCar) {
    AddGround();
    TestCar car({{0, 3.65f, 0}});
    float lowest = 10, rebound = 0;
    for (int step = 0; step < 200; ++step) {
        Steps(1);
        lowest = std::min(lowest, car.node.position().y);
        // Rebound counts only after the car has first dipped below rest height; otherwise the fall
        // from 3.65 would be taken for a bounce.
        if (lowest < 0.65f) rebound = std::max(rebound, car.node.position().y);
    }
    EXPECT_GT(lowest, 0.3f);
    EXPECT_LT(rebound, 0.85f);
    EXPECT_NEAR(car.node.position().y, 0.65f, 0.005f);
}

TEST_F(WheelTest, WheelsDoNotStandOnTriggers) {
    World::Create("zone", {{0, -0.5f, 0}}).Add<BoxCollider>(Vec3{20, 1, 20}).trigger = true;
    TestCar car;
    Steps(1);
    EXPECT_FALSE(car.wheels[0]->grounded());
}

TEST_F(WheelTest, ACarAtEightyMetresASecondDoesNotPassAThinWall) {
    AddGround();
    AddWall(30, 0.1f);
    for (const float yaw : {0.0f, 20.0f, 60.0f, 90.0f}) {
        // At 80 m/s the car covers 1.6 m in a step, far more than the wall's 0.1 m. Starts 0.2 m
        // apart spread over that distance, so the last position before the wall differs from run
        // to run.
        for (float start = 0; start < 1.6f; start += 0.2f) {
            TestCar car({{0, 0.65f, start}, Euler(0, yaw, 0)});
            car.body.SetVelocity({0, 0, 80});
            for (int step = 0; step < 60; ++step) {
                Steps(1);
                ASSERT_LT(car.node.position().z, 30) << yaw << " " << start;
                ASSERT_LT(car.node.position().y, 4) << yaw << " " << start;
            }
            car.node.Destroy();
        }
    }
}

TEST_F(WheelTest, ACarSlidesAlongAWallOfManyBoxesWithoutSnagging) {
    AddGround();
    std::vector<SceneryCollider::Box> fronts;
    // Boxes 10 m long at a spacing of 10 m meet end to end, with their faces at x = 6.2 - 5 = 1.2.
    // The car's heading of 2° and its steering press it against the joints.
    for (int i = 0; i < 40; ++i) fronts.push_back({{6.2f, 5, 10.0f * static_cast<float>(i)}, {10, 10, 10}});
    World::Create("street").Add<SceneryCollider>(fronts);
    TestCar car({{0, 0.65f, 0}, Euler(0, 2, 0)});
    car.body.SetVelocity(car.node.forward() * 40.0f);
    car.wheels[0]->steer_angle = car.wheels[1]->steer_angle = 1;
    Steps(200);
    EXPECT_GT(car.node.position().x, 0.1f);
    EXPECT_GT(car.body.velocity().z, 30);
}

TEST_F(WheelTest, ACarSlidesAlongACurvedWallOfShortBoxesWithoutStopping) {
    // Boxes 9 m long, each turned a little further toward the wall's body, as a building line that follows a curve.
    constexpr float kLength = 9, kDepth = 8, kTurn = 5.6f; // m, m, degrees
    AddGround();
    for (const float speed : {18.0f, 22.0f}) {
        std::vector<SceneryCollider::Box> boxes;
        Vec3 from{1.2f, 0, -10};
        for (int i = 0; i < 14; ++i) {
            const Quat rotation = Euler(0, kTurn * static_cast<float>(i), 0);
            const Vec3 along = rotation * kForward, into = rotation * Vec3{1, 0, 0};
            // `from` is the near corner of the front face at ground level. Half a length along,
            // half a depth inward and 5 up lead to the centre: {5.2, 5, -5.5} for the first box.
            // The two flags are true at an end where another box adjoins, hence false at the outer
            // ends of the row.
            boxes.push_back({from + along * (kLength / 2) + into * (kDepth / 2) + Vec3{0, 5, 0},
                             {kDepth, 10, kLength},
                             rotation,
                             {i > 0, i < 13}});
            from += along * kLength;
        }
        Node& wall = World::Create("wall");
        wall.Add<SceneryCollider>(boxes);
        TestCar car({{0, 0.65f, 0}, Euler(0, 8, 0)});
        car.body.SetVelocity(car.node.forward() * speed);
        car.wheels[0]->steer_angle = car.wheels[1]->steer_angle = 10;
        float slowest = speed, lowest_up = 1;
        for (int step = 0; step < 200; ++step) {
            Steps(1);
            // The first half second, with the impact itself, is left out; what counts is the speed
            // kept while sliding.
            if (step > 25) slowest = std::min(slowest, glm::length(car.body.velocity()));
            lowest_up = std::min(lowest_up, car.node.up().y);
        }
        EXPECT_GT(slowest, speed / 2) << speed;
        EXPECT_GT(lowest_up, 0.9f) << speed;
        car.node.Destroy();
        wall.Destroy();
    }
}

TEST(PhysicsRun, APileUpRepeatsToTheBit) {
    const auto run = [] {
        Engine engine;
        World::Create("ground", {{0, -1, 0}}).Add<BoxCollider>(Vec3{400, 2, 400});
        std::vector<TestCar> cars;
        // Yaws 0, 61, and so on to 305 give six cars, each 20 m from the middle and heading for it
        // at 30 m/s, so they meet after about two thirds of a second.
        for (float yaw = 0; yaw < 360; yaw += 61) {
            const Quat heading = Euler(0, yaw, 0);
            cars.emplace_back(Pose{heading * Vec3{0.3f, 0.65f, -20}, heading})
                .body.SetVelocity(heading * kForward * 30.0f);
        }
        engine.Run(4);
        std::vector<Vec3> ends;
        for (const TestCar& car : cars) ends.push_back(car.node.position());
        return ends;
    };
    // Each call builds its own Engine, and the positions are compared without tolerance.
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace sidestreet

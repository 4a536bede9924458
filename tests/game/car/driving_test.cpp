/*
 * Drives cars by held keys or by directly set state and checks gearbox, engine, nitro, steering,
 * drifting, race bots and the chase camera. Most checks follow one path: a car is readied, keys
 * are held, simulated time runs, and speeds, angles or sounds are read back. Where an exact value
 * matters, a test writes the car's fields itself and calls the one step it is after, so nothing
 * else moves in between. Held keys stay down until the next call replaces them, which is why
 * phases of a test begin by setting the whole set again.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/skid_marks.h"
#include "game/car/cam.h"
#include "support/proving_ground.h"

namespace sidestreet {
namespace {

using enum Key;

class Driving : public ProvingGround {
protected:
    // Leaves the throttle held on return. The assertion sits in a void helper, so a failure ends
    // this helper and is recorded, but the calling test carries on.
    void ReachSpeed(const Car& car, float speed) {
        Hold({kW});
        ASSERT_LT(RunUntil([&] { return car.Speed >= speed; }, 20), 20);
    }
};

TEST_F(Driving, ShiftsStayWithinTheGearbox) {
    struct Case {
        int from;
        bool up;
        int to;
    };
    Car& car = Ready();
    car.gearbox.AutoGearBox = false;
    // The first and last cases sit at the ends of the range, 6 and -1. A shift there still goes
    // through its motions with the clutch open, but the gear stays as it was.
    for (const Case shift : {Case{6, true, 6}, {-1, true, 0}, {1, false, 0}, {0, false, -1}, {-1, false, -1}}) {
        car.gearbox.gear = shift.from;
        car.Start(shift.up ? car.ShiftUp() : car.ShiftDown());
        // Checked before any time runs: a started shift has to take hold at once, not at the next
        // step.
        EXPECT_TRUE(car.gearbox.Shifting);
        EXPECT_EQ(car.gearbox.ClutchValue, 1);
        Run(0.2f);
        EXPECT_EQ(car.gearbox.gear, shift.to) << "from " << shift.from;
    }

    car.Driveble = false;
    car.Start(car.ShiftUp());
    EXPECT_FALSE(car.gearbox.Shifting);
}

TEST_F(Driving, AtFullThrottleTheAutomaticBoxClimbsToTheTopGearAndStaysInIt) {
    Car& car = Ready();
    Hold({kW});
    const int top = static_cast<int>(car.gearbox.gears.size());
    ASSERT_LT(RunUntil([&] { return car.gearbox.gear == top && !car.gearbox.Shifting; }, 30), 30);
    // Flat out in the top gear the revs sit at the shift point, with nowhere higher to go: the clutch stays shut,
    // and the readout shows the gear rather than the "N" of a shift.
    int shifting_steps = 0;
    // The flag adds 1 for every step spent shifting, so a single brief shift in the 20 seconds
    // would show.
    Run(20, [&] { shifting_steps += car.gearbox.Shifting; });
    EXPECT_EQ(shifting_steps, 0);
    EXPECT_EQ(car.gearbox.gear, top);
    EXPECT_GT(Shown(car), 190);
}

TEST_F(Driving, AShiftRunByAnotherComponentMayOutliveItsCar) {
    Car& car = Ready();
    // The camera runs the shift, so destroying the car doesn't stop it. The test passes if
    // resuming it without its car does no harm.
    World::Find<CAM>()->Start(car.ShiftUp());
    car.node().Destroy();
    Run(0.2f);
}

TEST_F(Driving, TheRevsStillFollowTheWheelsLongAfterAShift) {
    Car& car = Ready();
    // A shift sets the clutch value to 1. Half a minute later it must still be above zero, and the
    // revs must still climb with the car.
    Run(30);
    EXPECT_GT(car.gearbox.ClutchValue, 0);
    ReachSpeed(car, 15);
    EXPECT_GT(car.exhaust.pitch(), 0.4f);
    EXPECT_FALSE(car.engine.RevEngineSound->playing());
}

TEST_F(Driving, TheOutputFollowsTheLaunchRuleThenTheCurveAndTurnsNegativeOnOverrun) {
    Car& car = Ready();
    const float power = static_cast<float>(car.engine.SHP), ratio = car.gearbox.gears[1];
    // Calls the engine step directly after setting its inputs, so each result depends on these
    // values and not on the car's motion.
    const auto output = [&](int gear, float speed, float rpm) {
        car.gearbox.gear = gear;
        car.gearbox.ClutchValue = 0;
        car.inputs.ThrottleValue = 1;
        car.Speed = speed;
        car.engine.rpm = rpm;
        car.engine.SetPitch(0.5f);
        car.engine.Step(car);
        return car.engine.WHP;
    };
    EXPECT_FLOAT_EQ(output(1, 5, 0), power * 0.75f);
    EXPECT_FLOAT_EQ(output(2, 30, 100), power * (ratio / 6 + 0.1f) * car.engine.HP(0.5f));
    EXPECT_EQ(output(2, 30, 1500 / ratio), -30);
    // Neutral gives no output even though the throttle is fully open.
    EXPECT_EQ(output(0, 0, 0), 0);
}

TEST_F(Driving, AWaitingCarRevsAgainstItsLimiterAndStaysPut) {
    for (const auto& [model, limit] : {std::pair{"Pip", 1.0f}, {"Apexa", 0.75f}}) {
        Reset();
        Car& car = Ready(model);
        car.WaitMode = true;
        Run(0.1f);
        Hold({kW});
        float highest = 0;
        Run(4, [&] { highest = std::max(highest, car.engine.pitch()); });
        // The tolerance is one-sided in effect: for a limit of 0.75 the peak must lie between 0.75
        // and 0.79, so the revs reach the limiter and overshoot it slightly.
        EXPECT_NEAR(highest, limit + 0.02f, 0.02f) << model;
        // The factor drops the height, so settling on the springs doesn't count as moving.
        EXPECT_LT(glm::length(car.node().position() * Vec3{1, 0, 1}), 0.1f) << model;
    }
}

TEST_F(Driving, NitroBurnsAndIsHeardOnlyUnderThrottleAndRefillsAtSpeed) {
    Car& car = Ready();
    const AudioSource& rush = *car.exhaust.NitroSound;
    Hold({kX});
    Run(1);
    EXPECT_EQ(car.nitro.NOS_Amount, 3);
    EXPECT_EQ(rush.volume, 0);

    Hold({kW, kX});
    float loudest = 0;
    // Serves as both the stop condition and a probe: it is called as time runs and notes the
    // loudest moment on the way.
    const auto empty = [&] {
        loudest = std::max(loudest, rush.volume);
        return car.nitro.NOS_Amount <= 0;
    };
    // A full charge of 3 lasts about 3 seconds, so it burns at 1 a second.
    EXPECT_NEAR(RunUntil(empty, 5), 3, 0.1f);
    EXPECT_GT(loudest, 0.7f);
    // This also lets go of the nitro key, so the charge can rise: 0.3 in 2 seconds is 0.15 a
    // second.
    ReachSpeed(car, 51);
    const float before = car.nitro.NOS_Amount;
    Run(2);
    EXPECT_NEAR(car.nitro.NOS_Amount - before, 0.3f, 0.01f);
    EXPECT_LT(rush.volume, 0.01f);
}

TEST_F(Driving, APhoneSteersByTiltOnlyInThatMode) {
    Device::Current().os = Os::kAndroid;
    Car& car = Ready();
    car.inputs.SteerValue = -0.5f;
    game->Tilt(0.4f);
    EXPECT_EQ(car.inputs.SteerValue, -0.5f);
    car.ChangeControlsMode();
    Run(0.1f);
    // The tilt of 0.4 given before the switch was ignored then and takes effect now. 0.58 is 1.45
    // times 0.4; the same factor on -0.7 gives -1.015, which is held at -1.
    EXPECT_FLOAT_EQ(car.inputs.SteerValue, 0.58f);
    game->Tilt(-0.7f);
    EXPECT_EQ(car.inputs.SteerValue, -1);
}

TEST_F(Driving, RightWinsOverLeftAndTurnsRight) {
    Car& car = Ready();
    Hold({kW, kA, kD});
    Run(1.5f);
    // The upper bound matters as well: a slight left turn may read as an angle just under 360.
    EXPECT_THAT(car.node().euler().y, testing::AllOf(testing::Gt(10), testing::Lt(180)));
}

TEST_F(Driving, CounterSteerStaysFiniteWhenSlidingBackward) {
    Car& car = Ready("Pip", true);
    // With no sideways speed and the car moving straight back, the slide angle is at its extreme.
    // A result that is not a number would fail the comparison with 0 too.
    car.localVel = {0, 0, -25};
    car.chassis.Steer(car);
    EXPECT_EQ(car.rig.FL->steer_angle, 0);
}

TEST_F(Driving, TheHandbrakeLendsDriftHandlingUntilTheCarIsStraight) {
    Car& car = Ready();
    ReachSpeed(car, 60);
    EXPECT_FALSE(car.tyres.drift_mode_active);

    Hold({kW, kD, kSpace});
    Run(0.5f);
    // The handbrake is released here, and drift handling must still be on a second later because
    // the car is sliding.
    Hold({kW, kD});
    Run(1);
    EXPECT_TRUE(car.tyres.drift_mode_active);
    EXPECT_TRUE(drifting);
    EXPECT_GT(World::Find<SkidMarks>()->EndIndex(), 0);
    EXPECT_GT(car.rig.RL->node().Require<AudioSource>().volume, 0.5f);
    EXPECT_FALSE(car.rig.RL->node().At("smoke").Require<ParticleEffect>().Particles().empty());

    Hold({kW});
    Run(4);
    EXPECT_FALSE(car.tyres.drift_mode_active);
    EXPECT_FALSE(drifting);
}

TEST_F(Driving, DriftingOutlastsTheSlideButNotAStopOrAHold) {
    Car& car = Ready("Pip", true);
    ReachSpeed(car, 60);
    // The flag is set by hand on a car that runs straight, to show that it lingers for half a
    // second without a slide. Losing control of the car, or standing still, must clear it within
    // two steps.
    drifting = true;
    Run(0.5f);
    EXPECT_TRUE(drifting);
    car.Driveble = false;
    Run(kStep * 2);
    EXPECT_FALSE(drifting);

    Hold({});
    Run(5);
    EXPECT_LT(car.Speed, 0.1f);
    car.Driveble = drifting = true;
    Run(kStep * 2);
    EXPECT_FALSE(drifting);
}

TEST_F(Driving, SteeringRollsACarInTheAir) {
    Car& car = Ready();
    // From 30 m up the car falls little more than a metre in the half second, so its wheels touch
    // nothing while it rolls.
    car.node().Teleport({{0, 30, 0}});
    Hold({kD});
    Run(0.5f);
    EXPECT_LT(car.node().right().y, -0.2f);
}

TEST_F(Driving, ARaceBotLapsACircuitAndStopsAtTheEndOfASprint) {
    for (const bool circuit : {true, false}) {
        Reset();
        Node& path = World::Create("Path");
        // Places 18 waypoints, numbered 0 to 17, on a circle of radius 150. The bot starts 20 m
        // short of the first.
        for (float angle = 0; angle < 360; angle += 20)
            path.AddChild("Waypoint", Euler(0, angle, 0) * Vec3{-150, 0, 0});
        Car& bot = SpawnBot("Corso", {-150, -20});
        bot.bot.ai_path = path;
        bot.bot.aggressive_factor = 0.3f;
        bot.circuit_race = circuit;

        ASSERT_LT(RunUntil([&] { return bot.bot.path_target_index == 17; }, 60), 60);
        Run(6);
        // Six seconds after heading for the last waypoint, a circuit bot has wrapped round to a
        // low index and kept its speed, while a sprint bot still holds 17 and has slowed down.
        EXPECT_EQ(bot.bot.path_target_index < 17, circuit);
        EXPECT_EQ(bot.Speed > 30, circuit);
    }
}

TEST_F(Driving, ABotBehindTheCameraIsHidden) {
    Ready();
    Car& behind = SpawnBot("Pip", {0, -30});
    Car& ahead = SpawnBot("Pip", {0, 30});
    Run(0.1f);
    EXPECT_FALSE(behind.rig.Model->active());
    EXPECT_TRUE(ahead.rig.Model->active());
}

TEST_F(Driving, TheCameraTrailsTheCarAndTurnsRoundInReverse) {
    const Car& car = Ready();
    const Node& camera = World::Find<CAM>()->node();
    Run(3);
    EXPECT_NEAR(car.camera_target.Cam->local_position().z, -0.16f, 0.001f);
    // The camera rests 6.4 m behind its target point, which itself sits 0.16 m behind the car's
    // origin.
    EXPECT_NEAR(camera.position().z, -0.16f - 6.4f, 0.02f);
    EXPECT_NEAR(camera.position().y - car.camera_target.Cam->position().y, 1.4f, 0.01f);

    Hold({kS});
    Run(4);
    EXPECT_GT(camera.position().z, car.node().position().z + 4);
}

TEST_F(Driving, TheCameraStaysAboveTheRoadWhenTheCarIsOnItsRoof) {
    Car& car = Ready();
    car.node().Teleport({{0, 1.2f, 0}, Euler(0, 0, 180)});
    Run(2);
    // Stops the test if the car has righted itself, since the camera's height would then prove
    // nothing.
    ASSERT_LT(car.node().up().y, -0.9f);
    EXPECT_GT(Camera::Main()->node().position().y, 1);
}

TEST_F(Driving, AWallPullsTheCameraToItsNearSide) {
    Ready();
    AddWall({0, 5, -4.5f}, {20, 10, 1});
    Run(2);
    // The wall spans z from -5 to -4, in front of the camera's usual place near -6.56. The camera
    // moves up to 0.25 m short of the near face, at -3.75.
    EXPECT_NEAR(World::Find<CAM>()->node().position().z, -4 + 0.25f, 0.02f);
}

} // namespace
} // namespace sidestreet

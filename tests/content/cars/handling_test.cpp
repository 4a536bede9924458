/*
 * Drives each model of the catalogue through manoeuvres by holding keys and stepping the game, and
 * checks that the car goes, stops, slides and stays upright within limits. A test holds a set of
 * keys, which stay down until the next Hold, then runs for a time or until a condition is met.
 * Callbacks passed to Run gather extremes or latch a flag along the way, so a brief lapse counts
 * even if the car ends well.
 */
#include "content/cars/catalogue.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/car/combat/impact.h"
#include "game/car/wheel.h"
#include "support/proving_ground.h"

namespace sidestreet {
namespace {

using enum Key;

/// Runs each check on a fresh lot with the model as it is sold, and again fully tuned.
class Handling : public ProvingGround, public testing::WithParamInterface<int> {
protected:
    static std::string_view Model() { return content::Catalogue()[GetParam()].name; }

    // Stock has to come first, since nothing here takes the saved tuning back. The check runs
    // twice and must get its own car each time; results that it pushes to a list end up with stock
    // at index 0 and tuned at 1.
    void StockThenTuned(const std::function<void()>& check) {
        for (const bool tuned : {false, true}) {
            SCOPED_TRACE(tuned ? "tuned" : "stock");
            if (tuned) SaveFullTuning();
            Reset();
            check();
        }
    }

    // Leaves the throttle held, so the car keeps accelerating until the caller holds other keys.
    float Accelerate(const Car& car, float shown_speed, float seconds = 20) {
        Hold({kW});
        return RunUntil([&] { return Shown(car) >= shown_speed; }, seconds);
    }
};

TEST_P(Handling, StandsGoesStopsAndReverses) {
    std::vector<float> sprints, top_speeds;
    StockThenTuned([&] {
        Car& car = Ready(Model());
        const Vec3 parked = car.node().position();
        Run(3);
        EXPECT_LT(glm::distance(car.node().position(), parked), 0.005f);

        sprints.push_back(Accelerate(car, 100));
        Run(25);
        top_speeds.push_back(Shown(car));
        // Forward gears count from 1, so the top gear's number equals the number of gears.
        EXPECT_EQ(car.gearbox.gear, std::ssize(car.gearbox.gears));

        Hold({kS});
        RunUntil([&] { return Shown(car) <= 100; }, 10);
        const Vec3 at_100 = car.node().position();
        // The same key brakes and then reverses, so the stopping distance has to be taken as soon
        // as the forward speed is gone.
        RunUntil([&] { return car.localVel.z <= 0.1f; }, 10);
        EXPECT_LT(glm::distance(car.node().position(), at_100), 45);

        Run(3);
        EXPECT_EQ(car.gearbox.gear, Gearbox::kReverse);
        EXPECT_LT(car.localVel.z, -5);
    });
    EXPECT_THAT(sprints[0], testing::AllOf(testing::Gt(2), testing::Lt(8)));
    EXPECT_LT(sprints[1], sprints[0]);
    EXPECT_GT(top_speeds[0], 180);
    EXPECT_GT(top_speeds[1], top_speeds[0]);
}

// A road car needs 32 to 40 m from 100 km/h on dry asphalt, and backs up at a walking pace or a little more.
TEST_P(Handling, BrakesAndReversesLikeARoadCar) {
    StockThenTuned([&] {
        Car& car = Ready(Model());
        // Starting above 100 means the brakes are already on when the measured stretch begins.
        Accelerate(car, 110);
        Hold({kS});
        RunUntil([&] { return Shown(car) <= 100; }, 10);
        const Vec3 at_100 = car.node().position();
        RunUntil([&] { return car.localVel.z <= 0.1f; }, 10);
        const float stop = glm::distance(car.node().position(), at_100);

        // The brake pedal, still held, now backs the car up.
        float after_two_seconds = 0, fastest = 0;
        Run(5, [&, steps = 0]() mutable {
            // Steps last 0.02 s, so the hundredth one ends the second second.
            if (++steps == 100) after_two_seconds = Shown(car);
            fastest = std::max(fastest, Shown(car));
        });
        EXPECT_EQ(car.gearbox.gear, Gearbox::kReverse);
        EXPECT_LT(car.localVel.z, -5);
        EXPECT_THAT(stop, testing::AllOf(testing::Gt(30), testing::Lt(42)));
        EXPECT_THAT(after_two_seconds, testing::AllOf(testing::Gt(10), testing::Lt(30)));
        EXPECT_THAT(fastest, testing::AllOf(testing::Gt(20), testing::Lt(40)));
    });
}

// Propped against a fence at a lean past 45 degrees, the throttle open: the tyres on the road neither drive it along
// nor lift it.
TEST_P(Handling, OnlyTyresThatItStandsOnDriveIt) {
    constexpr float kFenceFriction = 0.1f; // as the city's walls have it
    // Leaning to either side catches a fault that only one side's wheels would show; the fence
    // moves to the side that the car leans towards.
    for (const float lean : {60.0f, -60.0f}) {
        SCOPED_TRACE(lean);
        Reset();
        Car& car = Ready(Model());
        const float fence_side = lean > 0 ? 1 : -1;
        AddWall(car.node().position() + Vec3{fence_side * 1.5f, 1, 0}, {1, 4, 400}).Require<BoxCollider>().friction =
            kFenceFriction;
        // Lifted first, because turning the body where it stands would push its lower side into
        // the road.
        car.node().SetPosition(car.node().position() + Vec3{0, 0.5f, 0});
        car.node().SetRotation(Euler(0, 0, lean));
        Run(3);
        // The height of the up vector is the cosine of the tilt: 1 upright, 0.5 at 60 degrees, 0
        // on its side. Below 0.71 the car leans past 45 degrees; otherwise the rest would prove
        // nothing, so the test stops.
        const float resting = car.node().up().y;
        ASSERT_LT(resting, std::cos(Radians(45)));

        const Vec3 start = car.node().position();
        float fastest = 0, most_upright = resting;
        Hold({kW});
        Run(4, [&] {
            fastest = std::max(fastest, Shown(car));
            most_upright = std::max(most_upright, car.node().up().y);
        });
        EXPECT_LT(fastest, 0.5f);
        EXPECT_LT(std::abs(car.node().position().z - start.z), 0.01f);
        // From a rest at 60 degrees, 0.5 may grow to 0.53, which is a lean of 58 degrees.
        EXPECT_LT(most_upright - resting, 0.03f);
    }
}

TEST_P(Handling, OnItsSideOrRoofItScrapesToAStop) {
    for (const float roll : {90.0f, 180.0f}) {
        SCOPED_TRACE(roll);
        Reset();
        Car& car = Spawn(Model());
        car.node().SetPosition(car.node().position() + Vec3{0, 1, 0});
        car.node().SetRotation(Euler(0, 0, roll));
        Run(2);
        car.rig.carRigidBody->SetVelocity(car.node().forward() * 12.0f); // 46 km/h on the speedometer
        // Some bodies, flung on their side, fall back onto their wheels; only the way scraped on the flank counts.
        float scraped = 0;
        Vec3 last = car.node().position();
        Run(6, [&] {
            if (car.node().up().y < 0.7f) scraped += glm::distance(car.node().position(), last);
            // Updated on upright steps too, or the way rolled on the wheels would be added once
            // the car tipped over again.
            last = car.node().position();
        });
        // Six seconds at an undiminished 12 m/s would cover 72 m; stopping within 25 m takes about
        // 2.9 m/s² of friction.
        EXPECT_LT(scraped, 25);
    }
}

TEST_P(Handling, FullLockNeverRollsItOver) {
    StockThenTuned([&] {
        for (const bool drift_mode : {false, true}) {
            for (const float speed : {50.0f, 120.0f, 400.0f}) {
                Reset();
                Car& car = Ready(Model(), drift_mode);
                Accelerate(car, speed);
                bool upright = true; // A NaN fails this too.
                // Once false it stays false. 0.9 allows a tilt of about 25 degrees.
                const auto watch = [&] { upright &= car.node().up().y > 0.9f && std::isfinite(car.engine.pitch()); };
                // The second side follows with no straightening between, so the car is thrown from
                // one full lock into the other.
                for (Key side : {kD, kA}) {
                    Hold({kW, side});
                    Run(3, watch);
                }
                Hold({kD});
                Run(2, watch);
                EXPECT_TRUE(upright) << "from " << speed << (drift_mode ? " in drift mode" : "");
            }
        }
    });
}

TEST_P(Handling, SlidingIntoAWallLeavesItOnItsWheels) {
    StockThenTuned([&] {
        Car& car = Ready(Model());
        Accelerate(car, 110);
        // Put up only after the run-up, so that nothing is in the way while the car gathers speed.
        AddWall({-9, 10, 0}, {6, 20, 900});
        Hold({kW, kA, kSpace});
        Run(0.5f);
        Hold({kW, kA});
        Run(4);
        EXPECT_GT(car.node().up().y, 0.95f);
    });
}

TEST_P(Handling, FullyLoweredItStillClearsTheRoad) {
    StockThenTuned([&] {
        Car& car = Ready(Model());
        for (const auto& corner : car.rig.Corners()) corner.wheel.LoadAdjust(-0.5f, 0, -0.5f, 0);
        bool scraped = false;
        const auto drive = [&](std::initializer_list<Key> keys, float seconds) {
            // Looked for during the run, not just at its end, so that a short-lived impact isn't
            // missed.
            Hold(keys);
            Run(seconds, [&] { scraped |= World::Find<Impact>() != nullptr; });
        };
        // Throttle, then a corner, then braking while turning the other way load different corners
        // of the lowered body.
        drive({kW}, 6);
        drive({kW, kD}, 2);
        drive({kS, kA}, 3);
        EXPECT_FALSE(scraped);
    });
}

TEST_P(Handling, AHandbrakeSlalomSwingsBothWaysWithoutSpinning) {
    StockThenTuned([&] {
        Car& car = Ready(Model(), true);
        Accelerate(car, 80);
        int steps = 0, drifting_steps = 0;
        for (int swing = 0; swing < 12; ++swing) {
            const Key side = swing % 2 == 0 ? kD : kA;
            float widest = 0, slowest = 100;
            const auto watch = [&] {
                ++steps;
                drifting_steps += drifting;
                // Drifts to the right have a negative angle. Turning the sign makes the wanted
                // direction positive, so a car that swings the wrong way leaves this at 0.
                widest = std::max(widest, side == kD ? -car.drift_angle : car.drift_angle);
                slowest = std::min(slowest, car.localVel.z);
            };
            Hold({kW, side, kSpace});
            Run(0.35f, watch);
            Hold({kW, side});
            Run(1.65f, watch);
            EXPECT_GT(widest, 25) << "swing " << swing;
            // A car that has spun round moves backwards along its own axis, which brings this
            // below zero.
            EXPECT_GT(slowest, 3) << "swing " << swing;
        }
        // Twelve swings of 2 s make about 1200 steps, so some 400 of them must count as drifting.
        EXPECT_GT(drifting_steps, steps / 3);
    });
}

TEST_P(Handling, ADriftHoldsOnTheKeysAndEndsWhenTheyAreReleased) {
    StockThenTuned([&] {
        for (Key side : {kD, kA}) {
            Reset();
            Car& car = Ready(Model(), true);
            Accelerate(car, 80);
            Hold({kW, side, kSpace});
            Run(0.4f);
            Hold({kW, side});
            Run(1.5f);

            bool held = true;
            // The 1.9 s before this only start the drift; from here it must hold on every step for
            // 5 s.
            Run(5, [&] { held &= drifting && std::abs(car.drift_angle) > 12 && car.localVel.z > 3; });
            EXPECT_TRUE(held);

            Hold({});
            Run(3);
            EXPECT_LT(std::abs(car.drift_angle), 4);
            // The yaw rate is checked as well, because a spinning car can pass through a small
            // drift angle by chance.
            EXPECT_LT(std::abs(car.rig.carRigidBody->angular_velocity().y), 0.15f);
        }
    });
}

// The parameter is an index into the catalogue, so kBodyCount may not exceed its size. Model names
// become test names, which have to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogue, Handling, testing::Range(0, content::kBodyCount),
                         [](const auto& model) { return std::string(content::Catalogue()[model.param].name); });

} // namespace
} // namespace sidestreet

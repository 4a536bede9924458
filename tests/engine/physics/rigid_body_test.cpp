/*
 * Checks how rigid bodies move, collide and report contacts, and how a hinged part holds to a car,
 * comes loose or tears off. The expected numbers rest on a step of 0.02 s. Body tests mostly use
 * weightless cubes, so that only the forces given act on them. Hinge tests drive a car at a wall,
 * or disturb it by hand, and then look at whether the hinge is still there and how far the part is
 * from its seat.
 */
#include "engine/physics/hinge.h"
#include "engine/physics/rig.h"

namespace sidestreet {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, ForcesLastOneStepImpulsesActAtOnceAndDampingScales) {
    RigidBody& body = AddFloatingCube("cube", {}, 12); // its inertia is 2
    // An impulse of 24 on a mass of 12 gives 2 at once, before a step is run.
    body.AddImpulse({24, 0, 0});
    body.AddTorqueImpulse({0, 4, 0});
    EXPECT_EQ(body.velocity(), Vec3(2, 0, 0));
    EXPECT_NEAR(body.angular_velocity().y, 2, 1e-4f);

    body.angular_damping = 1;
    body.AddForce({0, 0, 600});
    // A force that is not a number must be ignored, or it would spoil the velocity for good.
    body.AddForce({NAN, 0, 0});
    // The force gives 600 / 12 * 0.02 = 1 in the first step and nothing in the second. Damping
    // takes 2 % of the spin in each.
    Steps(2);
    EXPECT_FLOAT_EQ(body.velocity().z, 1);
    EXPECT_NEAR(body.angular_velocity().y, 2 * 0.98f * 0.98f, 1e-4f);
}

TEST_F(BodyTest, SettingThePoseKeepsTheVelocityAndItTurnsAboutItsCentreOfMass) {
    RigidBody& body = AddFloatingCube("cube", {});
    body.SetCenterOfMass({0, 0, 2});
    body.SetVelocity({5, 0, 0});
    body.SetAngularVelocity({0, 3, 0});
    Steps(3);
    body.node().SetPose({{0, 100, 0}});
    Steps(10);
    // The centre of mass starts at z 2 and travels 5 * 10 * 0.02 = 1 along x, while the node's
    // origin circles round it.
    EXPECT_LT(glm::distance(body.node().ToWorldPoint({0, 0, 2}), Vec3{1, 100, 2}), 0.001f);
}

TEST_F(BodyTest, AKinematicBodyGoesWhereItIsPutAndPushesOthers) {
    RigidBody& pusher = AddFloatingCube("pusher", {});
    RigidBody& pushed = AddFloatingCube("pushed", {0, 0, 1.5f});
    pusher.gravity = true;
    pusher.SetKinematic(true);
    for (int step = 1; step <= 20; ++step) {
        pusher.node().SetPosition({0, 0, 0.1f * static_cast<float>(step)});
        Steps(1);
    }
    EXPECT_EQ(pusher.node().position(), Vec3(0, 0, 2));
    // The velocity comes from the movement: 0.1 in 0.02 s is 5.
    EXPECT_NEAR(pusher.velocity().z, 5, 0.001f);
    EXPECT_GT(pushed.node().position().z, 2.9f);

    // A jump this far counts as being placed, not as moving, so it gives no velocity that could
    // fling others away.
    pusher.node().SetPosition({50, 0, 0});
    Steps(1);
    EXPECT_EQ(pusher.velocity(), Vec3{});
}

TEST_F(BodyTest, AContactIsToldOnceToBothSidesAndNamesTheCollidersOwnNode) {
    Node& cart = World::Create("cart", {{0, 2, 0}});
    RigidBody& body = cart.Add<RigidBody>(100);
    body.gravity = false;
    cart.AddChild("tail", {0, 0, -1}).Add<BoxCollider>();
    cart.AddChild("nose", {0, 0, 1}).Add<BoxCollider>();
    const Witness& driver = cart.Add<Witness>();
    const Witness& wall = AddWall(5, 1).Add<Witness>();
    wall.node().Get<Collider>()->bounce = 0;
    body.SetVelocity({0, 0, 10});
    for (int step = 0; step < 50; ++step) {
        // The push keeps the contact alive for the remaining steps, which must not be told as new
        // hits.
        if (!driver.hits.empty()) body.AddForce({0, 0, 500}); // and stays pressed against it
        Steps(1);
    }

    ASSERT_EQ(driver.hits.size(), 1u);
    EXPECT_EQ(driver.hits[0].own, "nose");
    EXPECT_EQ(driver.hits[0].other, "wall");
    EXPECT_NEAR(driver.hits[0].normal.z, -1, 0.01f);
    EXPECT_NEAR(driver.hits[0].relative_velocity.z, -10, 0.01f);
    // Stopping 100 kg at a speed of 10 takes 1000; the tolerance leaves room for the added push.
    // The sign is that of the push on the cart.
    EXPECT_NEAR(driver.hits[0].impulse.z, -1050, 100);
    ASSERT_EQ(wall.hits.size(), 1u);
    EXPECT_EQ(wall.hits[0].other, "nose");
}

TEST_F(BodyTest, LayersThatDoNotMeetPassThroughEachOther) {
    Physics::SetLayerMeets(3, kAllLayers & ~MaskOf(0));
    AddWall(3, 1);
    RigidBody& ghost = AddFloatingCube("ghost", {0, 2, 0});
    ghost.node().SetLayer(3);
    ghost.swept = true;
    ghost.SetVelocity({0, 0, 30});
    Steps(20);
    // Twenty steps at a speed of 30 cover 12, well past the wall at 3.
    EXPECT_GT(ghost.node().position().z, 11);
}

TEST_F(BodyTest, ASweptBulletHitsAThinWallAndMayDestroyItselfThere) {
    struct Fragile : Component {
        void OnContact(const Contact&) override { node().Destroy(); }
    };
    const Witness& wall = AddWall(31, 0.1f).Add<Witness>();
    for (const float yaw : {0.0f, 10.0f, 45.0f, 70.0f}) {
        // The handle turns false once its node is destroyed, which is how the loop sees that the
        // bullet struck.
        const Handle<Node> bullet = World::Create("bullet", {{0, 3, 0}, Euler(0, yaw, 0)});
        bullet->Add<SphereCollider>(0.08f);
        bullet->Add<Fragile>();
        bullet->Add<RigidBody>().swept = true;
        bullet->Get<RigidBody>()->AddImpulse(bullet->forward() * 200.0f);
        Steps(30);
        EXPECT_FALSE(bullet) << yaw;
    }
    // The wall hears of each bullet even though the bullet destroys itself in its own contact
    // call.
    EXPECT_EQ(wall.hits.size(), 4u);
}

class HingeTest : public PhysicsTest {
protected:
    HingeTest() {
        AddGround();
        AddWall(40, 2);
        part.Add<RigidBody>(10);
        part.Add<BoxCollider>(Vec3{1.4f, 0.1f, 0.3f}, Vec3{0, 0, -0.15f});
    }

    // Only the car is put back, so a hinge loosened by one crash enters the next one loose. The
    // nose starts 1.9 short of the wall's face.
    void Crash(float speed) {
        car.node.SetPose({{0, 0.65f, 35}});
        car.body.SetVelocity({0, 0, speed});
        car.body.SetAngularVelocity({});
        Steps(100);
    }

    // Measures from where the seat is now, so the car's own movement does not count.
    float Drift() const { return glm::distance(part.position(), car.node.ToWorldPoint(kSeat)); }

    static constexpr Vec3 kSeat{0, 0.5f, -1.9f}; // inside the hull
    TestCar car;
    Node& part = car.node.AddChild("spoiler", kSeat);
};

TEST_F(HingeTest, AKnockLoosensThePartAndAHardCrashTearsItOff) {
    part.Add<Hinge>(HingeSettings{.min_angle = -30, .max_angle = 30, .loosen_force = 3000, .break_force = 12'000});
    Crash(3);
    // Exact equality is meant: a part that is still latched does not turn at all.
    EXPECT_EQ(part.local_rotation(), Quat{});

    Crash(10);
    ASSERT_TRUE(part.Get<Hinge>());
    // An angle of -30 may read as 330, so the shortest difference from 0 is taken.
    EXPECT_NEAR(std::abs(DeltaAngle(0, part.local_euler().x)), 30, 3); // hanging at its stop
    EXPECT_LT(Drift(), 0.02f);

    Crash(40);
    EXPECT_FALSE(part.Get<Hinge>());
    EXPECT_GT(Drift(), 0.3f);
}

TEST_F(HingeTest, ALatchedPartCanBeTornOffInOneBlow) {
    part.Add<Hinge>(HingeSettings{.loosen_force = 3000, .break_force = 12'000});
    Crash(40);
    EXPECT_FALSE(part.Get<Hinge>());
    EXPECT_GT(Drift(), 0.3f);
}

TEST_F(HingeTest, NothingDoneToTheHolderByHandTearsIt) {
    part.Add<Hinge>(HingeSettings{.break_force = 3000});
    // These run in order on the same car, each starting from the state the last one left, such as
    // the kinematic body being moved before it is freed again.
    const std::function<void()> treatments[] = {
        [&] {
            car.body.SetVelocity({0, 0, -40});
        },
        [&] {
            car.node.Teleport({{200, 0.65f, -200}, Euler(0, 2, 0)});
        },
        [&] { part.SetActive(false); },
        [&] { part.SetActive(true); },
        [&] { car.body.SetVelocity({}); },
        [&] { car.body.SetMass(1500); },
        [&] { car.body.SetKinematic(true); },
        [&] {
            // The part has to come along with this move of 3 within the 20 steps that follow.
            car.node.SetPosition({203, 0.65f, -200});
        },
        [&] { car.body.SetKinematic(false); },
    };
    for (const auto& treat : treatments) {
        treat();
        Steps(20);
        // The pointer difference is the index of the treatment that failed.
        ASSERT_TRUE(part.Get<Hinge>()) << &treat - treatments;
        ASSERT_LT(Drift(), 0.05f) << &treat - treatments;
    }
}

} // namespace
} // namespace sidestreet

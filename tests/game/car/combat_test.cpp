/*
 * Plays out gunfights and crashes on a test ground and checks the damage, wreckage and sound that
 * come of them. Cars stand or drive along the z axis, with targets and walls placed ahead of them,
 * and simulated time passes when a test runs steps or waits on a condition with a time limit. A
 * wait that gives less than its limit means that the condition was met. What a fight or crash
 * leaves behind is found by searching the world, so a loop over several cars has to reset it
 * between rounds.
 */
#include "content/cars/catalogue.h"
#include "engine/physics/rigid_body.h"
#include "game/car/combat/body_damage.h"
#include "game/car/combat/gun.h"
#include "game/car/combat/impact.h"
#include "support/proving_ground.h"

namespace sidestreet {
namespace {

using enum Key;

class Combat : public ProvingGround {
protected:
    // The target is parked straight ahead of the origin in wait mode, so the keys held for the
    // shooter don't drive it away.
    static Car& Target(std::string_view model, float ahead) {
        Car& target = Spawn(model, {0, ahead}, 0, "Target");
        target.WaitMode = true;
        return target;
    }

    static void Arm(Car& car) {
        car.player.deathmatch_race = true;
        car.combat.guns->SetActive(true);
    }

    static int PartsLost() {
        // A part counts as lost once its node has no parent: fitted parts hang below their car,
        // torn ones are roots of the world.
        return static_cast<int>(std::ranges::count_if(World::FindAll<Mesh_Info>(),
                                                      [](const Mesh_Info* part) { return !part->node().parent(); }));
    }
};

TEST_F(Combat, TheGunIsOffUntilSomethingSwitchesItOn) {
    const Car& target = Target("Pip", 20);
    Ready().player.deathmatch_race = true;
    Run(1);
    EXPECT_EQ(target.combat.health, 100);
}

TEST_F(Combat, BulletsCarryHalfTheirDamageAndStopAtTheFirstCar) {
    Car& shooter = Ready("Mule");
    const Car& near = Target("Apexa", 6);
    const Car& far = Target("Mule", 30);
    const Template bullet = shooter.combat.gun->bullet;
    // The original template is copied first, because this wrapper replaces it and would otherwise
    // call itself. It also refers to locals of this test, so the shot has to be fired before they
    // go out of scope.
    shooter.combat.gun->bullet = [&](Node& root) {
        bullet(root);
        root.Require<Bullet>().damage = 21;
    };
    shooter.combat.gun->Shot();
    Run(0.5f);
    // Half of 21 is 10.5, but the loss is a whole 10, which takes 100 to 90.
    EXPECT_EQ(near.combat.health, 90);
    EXPECT_EQ(far.combat.health, 100);
    EXPECT_EQ(shooter.combat.health, 100);
    EXPECT_EQ(World::Find<Bullet>(), nullptr);
}

TEST_F(Combat, TheGunStillFindsACarThatTouchesItsBumper) {
    Car& shooter = Ready();
    const Car& target = Target("Pip", 4.2f);
    Arm(shooter);
    EXPECT_LT(RunUntil([&] { return target.combat.dead; }, 5), 5);
}

TEST_F(Combat, BulletsDoNotPassThroughAThinWall) {
    Car& shooter = Ready();
    const Car& target = Target("Pip", 40);
    // The wall is 0.1 m thick and stands about halfway to the target, so a bullet tested just at
    // its position after each step could jump over it.
    AddWall({0, 2, 21}, {10, 4, 0.1f});
    Arm(shooter);
    Run(3);
    // Without this check a gun that never fired would pass too.
    EXPECT_TRUE(shooter.combat.gun->shooting);
    EXPECT_EQ(target.combat.health, 100);
}

TEST_F(Combat, ACarWithNoHealthLeftIsThrownOnceBurnsAndIsShotAtNoMore) {
    Car& shooter = Ready();
    // Counted after the shooter exists and before the target does, so the final count shows
    // whether the wreck, its fire or the bullets left a node behind.
    const int nodes_without_target = World::Current().CountNodes();
    Car& target = Target("Regent", 25);
    Arm(shooter);
    ASSERT_LT(RunUntil([&] { return target.combat.dead; }, 10), 10);
    EXPECT_FALSE(target.Driveble);
    EXPECT_TRUE(target.combat.dead_fx->active());

    float highest = 0;
    // The peak is sampled at every step, since the car is back on the ground by the end.
    Run(2, [&] { highest = std::max(highest, target.node().position().y); });
    EXPECT_GT(highest, 1.3f);
    Run(8);
    EXPECT_LT(target.Speed, 0.5f);
    EXPECT_FALSE(shooter.combat.gun->shooting);

    target.node().Destroy();
    Run(0.1f);
    EXPECT_EQ(World::Current().CountNodes(), nodes_without_target);
}

TEST_F(Combat, AHardCrashThrowsSparksAndTearsTheMirrorsOffEveryModel) {
    for (const content::CarModel& model : content::Catalogue()) {
        Reset();
        const Car& car = Ready(model.name);
        AddWall({0, 3, 90}, {40, 6, 2});
        Hold({kW});
        ASSERT_LT(RunUntil([] { return World::Find<Impact>() != nullptr; }, 15), 15) << model.name;
        Hold({});
        Run(3);
        EXPECT_EQ(PartsLost(), 2) << model.name;
        EXPECT_LT(car.node().position().z, 90) << model.name;
        EXPECT_EQ(car.combat.health, 100) << model.name;

        // Torn parts are no longer children of the car, so destroying its node doesn't take them
        // along by itself; they still have to go with it.
        car.node().Destroy();
        Run(0.1f);
        EXPECT_EQ(PartsLost(), 0) << model.name;
    }
}

TEST_F(Combat, KerbsDriftsTeleportsNudgesAndGarageEditsTearNothingOff) {
    Car& car = Ready("Apexa", true);
    // Each kerb is 0.2 m high and centred on the ground, so 0.1 m of it sticks out.
    for (float z = 30; z < 300; z += 45) AddWall({0, 0, z}, {400, 0.2f, 6});
    Hold({kW});
    Run(8);
    for (Key side : {kD, kA, kD}) {
        Hold({kW, side, kSpace});
        Run(0.5f);
        Hold({kW, side});
        Run(1.5f);
    }
    EXPECT_EQ(PartsLost(), 0);

    car.node().Teleport({{-900, 0.65f, 0}});
    // The velocities are set after the teleport to replace those of the drift. The wall's near
    // face is at z = 4, so the car nudges it at walking pace.
    car.rig.carRigidBody->SetVelocity({0, 0, 4});
    car.rig.carRigidBody->SetAngularVelocity({});
    AddWall({-900, 3, 5}, {40, 6, 2});
    Hold({});
    Run(2);
    car.CreateMeshColliders();
    car.SetPart("Fenders", 3);
    Run(0.5f);
    car.RemoveMeshColliders();
    Run(0.5f);
    EXPECT_EQ(PartsLost(), 0);
}

TEST_F(Combat, ACrashIsHeardAsHardAsTheCarHitsAndAGrazeStaysQuiet) {
    // The wall lies across the road ahead, or along it a little to the right of a car that veers into it.
    const auto loudest_crash = [this](Vec3 wall_centre, Vec3 wall_size, float yaw) {
        Reset();
        AddWall(wall_centre, wall_size);
        Spawn("Pip", {}, yaw);
        Run(1);
        Hold({kW});
        float loudest = 0;
        Run(5, [&] {
            for (const Impact* crash : World::FindAll<Impact>()) loudest = std::max(loudest, crash->audio->volume);
        });
        return loudest;
    };
    EXPECT_GT(loudest_crash({0, 1, 40}, {20, 2, 1}, 0), 0.9f);
    const float graze = loudest_crash({2.5f, 1, 60}, {1, 2, 100}, 4);
    // A car that missed the wall would be silent and pass the upper bound alone.
    EXPECT_GT(graze, 0);
    EXPECT_LT(graze, 0.4f);
}

} // namespace
} // namespace sidestreet

/*
 * Checks what a car makes of its saved data as it is set up: stock values, tuning, body parts,
 * wheel fitment and rims, and the separate paths for bots and mod cars. Most tests write keys for
 * the first car's slot, ready or update the car, then compare its nodes with what was saved. The
 * shown look and the data sent to other players are compared separately, since the two may differ.
 * Saves outlive a reset of the world, so a second car can be built from what the first one wrote.
 */
#include "content/cars/car_template.h"
#include "content/cars/catalogue.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/car/mod_manager.h"
#include "game/car/wheel.h"
#include "game/common/part_info.h"
#include "game/common/tags.h"
#include "game/services/save_bridge.h"
#include "support/proving_ground.h"

namespace sidestreet {
namespace {

using CarSetUp = ProvingGround;

// Uses each child's own switch and ignores whether its parents are active, so a variant is found
// even below a hidden model. The indices come in ascending order, and a group with nothing shown
// gives an empty list.
std::vector<int> ActiveChildren(const Node& parent) {
    std::vector<int> active;
    for (int i = 0; i < parent.child_count(); ++i) {
        if (parent.child(i).active_self()) active.push_back(i);
    }
    return active;
}

Wheel& Corner(const Car& car, std::string_view name) {
    return car.node().At(name).Require<Wheel>();
}

TEST_F(CarSetUp, WritesTheStockValuesOnceUnderItsOwnName) {
    const int rim = Ready("Corso").looks.Factory_Rim;
    EXPECT_EQ(SaveBridge::GetIntOP("CAR_0NewCar", 0), 1);
    EXPECT_EQ(SaveBridge::GetIntOP("CAR_0RearWheel", -1), rim);
    EXPECT_EQ(SaveBridge::GetIntOP("CAR_0Wheel" + std::to_string(rim) + "Owned", 0), 1);
    EXPECT_EQ(SaveBridge::GetVector3OP("CAR_0BodyColorChameleon", {}), Vec3(0.5f));
    EXPECT_EQ(SaveBridge::GetVector3OP("CAR_0NeonColor", {}), Vec3(0, 0.4f, 1));
    // The keys belong to the car's slot, not to the model's name.
    EXPECT_FALSE(SaveBridge::HasKeyOP("CorsoNewCar"));

    // The car is already marked as set up, so building it again must keep this colour and not
    // write the stock one over it.
    SaveBridge::SetVector3OP("CAR_0BodyColor", {1, 0, 0});
    Reset();
    EXPECT_EQ(Ready("Corso").looks.carData->body_color.g, 0);
}

TEST_F(CarSetUp, TuningRaisesTheRevLimitByAtMostTwoThousand) {
    Car& car = Ready();
    // Each point of power adds 5 revs: 30 gives 7150. A negative value counts as none, and
    // 2,000,000,000 times 5 would overflow a 32-bit integer, so the cap must hold for it too.
    for (const auto& [power, limit] : {std::pair{0, 7000}, {-50, 7000}, {30, 7150}, {2'000'000'000, 9000}}) {
        SaveBridge::SetIntOP("CAR_0PowerIncrease", power);
        car.SetPower();
        EXPECT_EQ(car.engine.MaxRPM, limit) << power;
    }

    SaveBridge::SetIntOP("CAR_0WeightReduce", 60);
    car.SetSpecs();
    // The second call shows that the reduction starts from the stock mass: applied twice over, a
    // factor of 0.8 would give 0.64.
    car.SetSpecs();
    EXPECT_FLOAT_EQ(car.rig.carRigidBody->mass(), car.chassis.stock_mass * 0.8f);
}

TEST_F(CarSetUp, ShowsTheSavedVariantsAndSkipsAnEmptyGroup) {
    SaveBridge::SetIntOP("CAR_0Spoiler", 2);
    SaveBridge::SetIntOP("CAR_0Hood", 9);
    SaveBridge::SetIntOP("CAR_0Rear Bumper", 3);
    Car& car = Spawn("Pip");
    // The group is emptied before any step runs after the spawn, so the rest of the set-up meets
    // the null entry and has to pass over it.
    car.looks.customize_parts.front() = nullptr;
    Run(0.1f);

    const Node& model = *car.rig.Model;
    EXPECT_THAT(ActiveChildren(model.At("Spoiler")), testing::ElementsAre(2));
    // Index 9 is beyond the variants of this group, so none is shown.
    EXPECT_THAT(ActiveChildren(model.At("Hood")), testing::IsEmpty());
    // The exhaust moves to the mount of the chosen rear bumper, so it depends on that part being
    // picked.
    EXPECT_LT(glm::distance(model.At("Exhaust").position(), model.At("Rear Bumper").child(3).At("pos").position()),
              1e-4f);
    // The empty group keeps its place with a blank name, so the later entries still match their
    // groups by position.
    EXPECT_EQ(car.looks.carData->body_parts[0].part_name, "");
    EXPECT_EQ(car.looks.carData->body_parts[3].index, 2);
}

TEST_F(CarSetUp, AWideBodyMovesTheWheelsOutAndBack) {
    Car& car = Ready();
    const float stock = car.node().At("FL").local_position().x;
    car.SetPart("Fenders", content::kWideFenderVariant);
    // Left wheels have a negative x, so outward means subtracting the offset there and adding it
    // on the right.
    EXPECT_NEAR(car.node().At("FL").local_position().x, stock - content::kWideBodyOffset, 1e-5f);
    EXPECT_NEAR(car.node().At("RR").local_position().x, -stock + content::kWideBodyOffset, 1e-5f);
    // The wide fenders were fitted without being saved, so applying the saved parts brings back
    // the stock track exactly.
    car.SetAllParts();
    EXPECT_EQ(car.node().At("FL").local_position().x, stock);
}

TEST_F(CarSetUp, FitmentIsClampedAndDoesNotAccumulate) {
    Wheel& wheel = Corner(Ready(), "FL");
    wheel.LoadAdjust(2, 2, 2, 2);
    // Repeating the call must change nothing, so the adjustment has to start from the default
    // position and not from the current one.
    wheel.LoadAdjust(2, 2, 2, 2);
    EXPECT_NEAR(wheel.node().local_scale().y, 0.94545f, 1e-4f);
    EXPECT_EQ(wheel.node().local_scale().x, 0.9f);
    EXPECT_NEAR(wheel.node().local_euler().z, 7.5f, 1e-3f);
    EXPECT_NEAR(wheel.node().local_position().x, wheel.default_pos.x - 1.0f / 28, 1e-5f);
    EXPECT_NEAR(wheel.collider->Require<WheelCollider>().settings.suspension_distance, 0.3729f, 1e-4f);
}

TEST_F(CarSetUp, EveryModelsTyresMeetTheRoadAtEveryFitment) {
    for (const content::CarModel& model : content::Catalogue()) {
        for (const float fitment : {-0.5f, 0.0f, 0.5f}) {
            Reset();
            const Car& car = Ready(model.name);
            for (const auto& corner : car.rig.Corners()) corner.wheel.LoadAdjust(fitment, 0, fitment, fitment);
            Run(2);
            for (const auto& corner : car.rig.Corners()) {
                // The tyre is the last child, after the rims.
                const Node& tyre = *corner.visual.At("WHEEL/Rims").Children().back();
                // The top of the mesh's bounds, scaled to the world, is the tyre's radius. A wheel
                // centre at that height above a road at 0 means the tyre just touches it, give or
                // take 15 mm.
                const float radius = tyre.Require<MeshRenderer>().mesh->bounds.max.y * tyre.world_scale().y;
                EXPECT_NEAR(corner.visual.position().y, radius, 0.015f) << model.name << " at " << fitment;
            }
        }
    }
}

TEST_F(CarSetUp, ARimIndexOfMinusOneTakesTheWheelOffAndTheTyreIsNeverSwitched) {
    Car& car = Ready();
    car.SetFrontWheels(-1);
    Run(0.1f);
    EXPECT_FALSE(car.rig.FLWheel->active());
    // With the wheel off, its collider must stop carrying the car as well; fitting a rim brings it
    // back to life.
    EXPECT_FALSE(car.rig.FL->grounded());
    car.SetFrontWheels(4);
    EXPECT_TRUE(car.rig.FL->live());
    // Child 4 is the chosen rim and child 12 is the tyre, which stays on whichever rim is picked.
    EXPECT_THAT(ActiveChildren(car.rig.FLWheel->At("WHEEL/Rims")), testing::ElementsAre(4, 12));
}

TEST_F(CarSetUp, ARimColourIsShownAtLengthThreeAtMostAndSentAsSaved) {
    Car& car = Ready();
    SaveBridge::SetVector3OP("CAR_0FrontWheelColor", {4, 0, 0});
    car.SetMyWheels();
    std::vector<float> reds;
    car.rig.FRWheel->At("WHEEL/Rims")
        .child(0)
        .Require<MeshRenderer>()
        .ForMaterialsNamed("Rim", [&](const Material& rim) { reds.push_back(rim.color.r); });
    // The saved colour has length 4 and is shortened to 3, then brightened by 1.4, so red shows as
    // 4.2. What other players are sent stays at 4. The matcher also requires that just one
    // material has this name.
    EXPECT_THAT(reds, testing::ElementsAre(testing::FloatEq(3 * 1.4f)));
    EXPECT_EQ(car.looks.carData->wheels_data.wheels_color.r, 4);
}

TEST_F(CarSetUp, ABotIgnoresSavedTuningAndLeavesNothingBehind) {
    const int empty_lot = World::Current().CountNodes();
    // This key uses the model's name as its prefix, not a slot, and the bot must still take no
    // tuning from it.
    SaveBridge::SetIntOP("PipPowerIncrease", 100);
    Car& bot = SpawnBot("Pip", {});
    Run(0.1f);
    EXPECT_EQ(bot.engine.THP, 0);
    EXPECT_EQ(World::FindWithTag(tags::kCam), nullptr);
    // The navigation agent is a root of its own, so it won't go with the bot as a child would; the
    // node count below shows that it is cleaned up all the same.
    EXPECT_EQ(bot.bot.NavAgent->node().parent(), nullptr);

    // A second set-up must not leave duplicates of what the first one made.
    bot.SetUpCar();
    // A weak pointer, so the test itself doesn't keep the texture alive.
    const std::weak_ptr<RenderTexture> livery = bot.livery.render_texture;
    bot.node().Destroy();
    Run(0.1f);
    EXPECT_EQ(World::Current().CountNodes(), empty_lot);
    EXPECT_TRUE(livery.expired());
}

TEST_F(CarSetUp, TheCatalogueIsSortedByPriceAndTiesKeepTheirOrder) {
    Car_List& list = content::AddCarList(World::Create("Cars"));
    ASSERT_EQ(list.cars.size(), content::Catalogue().size());
    for (size_t i = 0; i < list.cars.size(); ++i) EXPECT_EQ(list.cars[i], content::Catalogue()[i].name);

    // The two at price 5 stay in the order given, b before a, which a sort by name or an unstable
    // one could turn round.
    list.Load_Cars({{"c", 9}, {"b", 5}, {"a", 5}});
    EXPECT_THAT(list.cars, testing::ElementsAre("b", "a", "c"));
}

TEST_F(CarSetUp, AModCarTakesItsBodyWheelbaseAndPartsFromItsEntry) {
    Node& mod = World::Create("Kit");
    mod.SetLocalScale(2);
    Node& body = mod.AddChild("Body");
    body.SetActive(false);
    body.AddChild("Wing").AddChild("Low");
    Mod_Manager& manager = World::Create("Mods").Add<Mod_Manager>();
    manager.mods = {mod};
    // The entry names one part that the body has and others that it lacks; the missing ones must
    // end up as empty places.
    manager.car_info = {{.frontbase = 1.5f, .rearZ = -0.2f, .parts = {"Wing", "Missing", "Missing", "Missing"}}};

    Car& car = World::Instantiate(Mod_Manager::kTemplate, {{0, 0.65f, 0}}).Require<Car>();
    Car& stray = World::Instantiate(Mod_Manager::kTemplate, {{20, 0.65f, 0}}).Require<Car>();
    // There is one mod, at index 0, so this index points past the end. The car gets an empty model
    // but must still drive.
    stray.mod_index = 1;
    car.listing.price = 1000;
    const Vec3 front_left = Corner(car, "FL").default_pos, rear_right = Corner(car, "RR").default_pos;
    Hold({Key::kW});
    Run(2);

    EXPECT_TRUE(car.rig.Model->active());
    EXPECT_EQ(car.rig.Model->local_scale(), Vec3(2));
    // A front base of 1.5 moves the wheel 1 m to the left, whereas the rear offset of -0.2 is
    // applied as it stands.
    EXPECT_EQ(car.node().At("FL").local_position(), front_left - kRight);
    EXPECT_EQ(car.node().At("RR").local_position(), rear_right - kForward * 0.2f);
    // A part costs a twentieth of the car's price: 1000 gives 50.
    EXPECT_EQ(car.looks.customize_parts[0]->Require<Part_Info>().price, 50);
    EXPECT_FALSE(car.looks.customize_parts[1]);
    EXPECT_EQ(stray.rig.Model->child_count(), 0);
    EXPECT_GT(stray.Speed, 10);
}

} // namespace
} // namespace sidestreet

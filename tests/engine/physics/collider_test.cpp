/*
 * Checks what triggers report and what rays and spheres find. The trigger tests move a visitor,
 * whose collider sits on a child node, through a fixed zone, and read the events as one string per
 * step. The query tests place colliders and ask at once, some of them without a physics step in
 * between, so queries have to see the current poses.
 */
#include "engine/physics/rig.h"
#include "engine/render/mesh.h"

namespace sidestreet {
namespace {

class TriggerTest : public PhysicsTest {
protected:
    // The zone has a radius of 2 and the visitor's cube reaches 0.5 from its centre. At x 2.2 its
    // face is at 1.7, inside; at 2.6 it is at 2.1, outside. At 2.2, 2.2 the nearest edge is about
    // 2.4 away.
    TriggerTest() {
        zone.Add<SphereCollider>(2).trigger = true;
        visitor.Add<RigidBody>().SetKinematic(true);
        shape.Add<BoxCollider>();
    }

    // Returns only the events since the last call, as reading the witness empties it.
    std::string MoveTo(Vec3 position) {
        visitor.SetPosition(position);
        Steps(1);
        return witness.Take();
    }

    // The base class holds the engine, so the world exists before these nodes are made. Their
    // order matters too, since later ones use earlier ones.
    Node& zone = World::Create("zone");
    Witness& witness = zone.Add<Witness>();
    Node& visitor = World::Create("visitor", {{9, 0, 0}});
    Node& shape = visitor.AddChild("shape");
};

TEST_F(TriggerTest, ReportsTrueOverlapToBothSides) {
    Witness& driver = visitor.Add<Witness>();
    EXPECT_EQ(MoveTo({2.2f, 2.2f, 0}), ""); // only their bounding boxes meet
    EXPECT_EQ(MoveTo({2.2f, 0, 0}), "enter shape;stay shape;");
    EXPECT_EQ(MoveTo({0, 0, 0}), "stay shape;");
    EXPECT_EQ(MoveTo({2.6f, 0, 0}), "exit shape;");
    EXPECT_EQ(driver.Take(), "enter zone;stay zone;stay zone;exit zone;");
}

TEST_F(TriggerTest, TurnedBoxesOverlapByTheirTrueShapes) {
    zone.Get<Collider>()->Destroy();
    zone.Add<BoxCollider>(Vec3{20, 2, 1}).trigger = true;
    // The long axis now runs through x 4, z -4. The box's upright bounds contain both places tried
    // below, so only the true shape tells them apart.
    zone.SetEuler({0, 45, 0});
    EXPECT_EQ(MoveTo({4, 0, 4}), "");
    EXPECT_EQ(MoveTo({4, 0, -4}), "enter shape;stay shape;");
}

// Code that counts enters against exits must therefore handle deactivation and destruction itself.
TEST_F(TriggerTest, DeactivationRaisesNoExitAndActivationInsideRaisesAnEnter) {
    MoveTo({});
    for (Node* node : {&zone, &visitor}) {
        node->SetActive(false);
        EXPECT_EQ(MoveTo({}), "");
        node->SetActive(true);
        EXPECT_EQ(MoveTo({}), "enter shape;stay shape;");
    }
    visitor.Destroy();
    Steps(2);
    EXPECT_EQ(witness.Take(), "");
}

TEST_F(TriggerTest, AFixedTriggerThatIsMovedIsFoundInItsNewPlace) {
    MoveTo({30, 0, 0});
    zone.SetPosition({30, 0, 0});
    EXPECT_EQ(MoveTo({30, 0, 0}), "enter shape;stay shape;");
}

TEST_F(TriggerTest, TriggersMeetTriggersWhereTheirLayersAllow) {
    shape.Get<Collider>()->trigger = true;
    shape.SetLayer(5);
    // The ground cuts through both triggers, yet neither report names it.
    AddGround();
    Witness& driver = visitor.Add<Witness>();
    EXPECT_EQ(MoveTo({}), "enter shape;stay shape;");
    EXPECT_EQ(driver.Take(), "enter zone;stay zone;");
    // Unlike deactivation, forbidding the layers to meet ends the overlap with an exit.
    Physics::SetLayerMeets(5, MaskOf(4));
    EXPECT_EQ(MoveTo({}), "exit shape;");
}

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RaysFindTheNearestOrAllAndHonourTheirFilter) {
    World::Create("around").Add<BoxCollider>(); // the ray starts inside it
    World::Create("zone", {{0, 0, 2}}).Add<BoxCollider>().trigger = true;
    World::Create("box", {{0, 0, 9}, Euler(0, 90, 0)}).Add<BoxCollider>(Vec3{4, 1, 1}).layer = 2;
    Node& ball = World::Create("ball", {{0, 0, 5}});
    ball.SetLocalScale(2);
    ball.Add<SphereCollider>(0.5f);
    World::Create("wedge", {{0, 0, 15}})
        .Add<ConvexCollider>(std::vector<Vec3>{{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}, {0, 0, 1}});

    const auto names = [](QueryFilter filter, float length) {
        std::string all;
        // The direction is not of unit length on purpose: the length is still in world units, or a
        // reach of 6.9 would become 20.7 and take in the box.
        for (const RayHit& hit : Physics::RaycastAll({}, {0, 0, 3}, length, filter))
            all += hit.collider->node().name() + " ";
        return all;
    };
    EXPECT_EQ(names({}, 20), "ball box wedge ");
    EXPECT_EQ(names({.triggers = true}, 6.9f), "zone ball ");

    // The ball's radius of 0.5 is doubled by its scale, so its front is at 5 - 1 = 4. The box,
    // turned by 90 degrees, reaches from z 7 to 11.
    EXPECT_FLOAT_EQ(Physics::Raycast({}, kForward, 20)->distance, 4);
    const auto box = Physics::Raycast({}, kForward, 20, {.layers = MaskOf(2)});
    EXPECT_NEAR(box->point.z, 7, 1e-4f);
    EXPECT_NEAR(box->normal.z, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({}, {}, 20));
}

TEST_F(QueryTest, ARayReadsTheTextureCoordinateOfAMirroredMeshOnAMovedBody) {
    Mesh panel;
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        panel.vertices.push_back({.position = {uv, 0}, .uv = uv});
    panel.indices = {0, 1, 2, 0, 2, 3};
    Node& car = World::Create("car");
    car.Add<RigidBody>().SetKinematic(true);
    Node& door = car.AddChild("door");
    door.SetLocalScale({-2, 1, 1});
    door.Add<MeshCollider>(std::make_shared<Mesh>(panel));
    Steps(1);
    // No step follows, so the ray must find the door where it has just been put. The scale of -2
    // maps u to x = 10 - 2u, and a ray at x 8.5 therefore reads u 0.75.
    car.SetPosition({10, 0, 3});

    const auto hit = Physics::Raycast({8.5f, 0.25f, 0}, kForward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->node(), &door);
    EXPECT_EQ(hit->collider->body(), car.Get<RigidBody>());
    EXPECT_LT(glm::distance(hit->uv, Vec2{0.75f, 0.25f}), 0.001f);
}

TEST_F(QueryTest, ASphereFindsWhatWasPlacedOrRemovedAMomentAgo) {
    RigidBody& cube = AddFloatingCube("cube", {});
    Steps(1);
    cube.node().SetPosition({20, 0, 0});
    // The sphere reaches back to x 20.4 and the cube's face is at 20.5. Raised by 1.4, it is about
    // 1.27 from the nearest edge and misses.
    EXPECT_EQ(Physics::OverlapSphere({21.4f, 0, 0}, 1).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({21.4f, 1.4f, 0}, 1).size(), 0u);
    cube.node().Destroy();
    EXPECT_EQ(Physics::OverlapSphere({20, 0, 0}, 1).size(), 0u);
}

} // namespace
} // namespace sidestreet

/*
 * Checks path finding and the agent that follows a path, on a street with one right-angled bend.
 * The path test queries a mesh directly; the agent test goes through an area in the world and a
 * follower that the agent must not leave behind.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"

namespace sidestreet {
namespace {

/// A street 20 m wide that runs north for 100 m and then east for 100 m.
std::vector<NavTriangle> BentStreet() {
    const Vec3 a{-10, 0, 0}, b{-10, 0, 110}, c{100, 0, 110}, d{100, 0, 90}, inner{10, 0, 90}, e{10, 0, 0};
    return {{a, b, inner}, {a, inner, e}, {b, c, inner}, {inner, c, d}};
}

// The straight line between these leaves the street at x 10, z 20, so a path has to go round the
// inner corner.
constexpr Vec3 kStart{0, 0, 10}, kEnd{90, 0, 100};

TEST(Navigation, APathKeepsClearOfTheCorner) {
    const NavMesh mesh(BentStreet());
    EXPECT_FALSE(mesh.IsClear(kStart, kEnd));
    std::vector<Vec3> corners;
    mesh.FindPath(kStart, kEnd, corners);
    ASSERT_GE(corners.size(), 2u);
    EXPECT_LT(glm::distance(corners.back(), kEnd), 1);
    for (const Vec3& corner : corners) EXPECT_GT(glm::distance(corner, Vec3{10, 0, 90}), 2);

    // An unreachable goal must also empty the corners left by the previous search.
    mesh.FindPath(kStart, {900, 0, 900}, corners);
    EXPECT_TRUE(corners.empty());
    EXPECT_THROW(NavMesh({}), std::runtime_error);
}

TEST(Navigation, AnAgentWaitsAtTheCornerForItsFollower) {
    Engine engine;
    int builds = 0;
    // The counter shows that the mesh is built on first need and then kept.
    World::Create("area").Add<NavArea>([&] { return ++builds, BentStreet(); });
    Node& follower = World::Create("follower", {kStart});
    NavAgent& agent = World::Create("agent", {kStart}).Add<NavAgent>();
    agent.follower = follower;
    agent.speed = 100;
    engine.Run(1);
    EXPECT_EQ(builds, 0);

    agent.SetDestination(kEnd);
    engine.Run(5);
    EXPECT_LT(glm::distance(agent.node().position(), Vec3{8, 0, 92}), 6);
    // Bringing the follower up to the bend is what releases the agent.
    follower.SetPosition({0, 0, 100});
    engine.Run(5);
    EXPECT_LT(glm::distance(agent.node().position(), kEnd), 1);
    EXPECT_EQ(builds, 1);
}

} // namespace
} // namespace sidestreet

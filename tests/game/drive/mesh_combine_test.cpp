/*
 * Builds a block with a child and a grandchild, adds Mesh_Combine to it and checks that the
 * block's renderer then holds one mesh made of all three.
 */
#include "game/drive/mesh_combine.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace sidestreet {
namespace {

TEST(MeshCombine, MergesItsOwnAndAllDescendantMeshesInWorldSpaceAndHidesTheDescendants) {
    const Engine engine;
    MeshBuilder builder;
    builder.Box({}, Vec3{2}, kSideFaces);
    builder.SetSubmesh(1).Box({}, Vec3{2}, kTopFace);
    const MeshRef box = builder.Build();

    Node& block = World::Create("Block");
    const MeshRenderer& renderer = block.Add<MeshRenderer>(box, Material{.name = "Brick"});
    Node& child = block.AddChild("child", {10, 0, 0}, Euler(0, 90, 0));
    Node& grandchild = child.AddChild("grandchild", {0, 0, 5});
    grandchild.SetLocalScale(3);
    for (Node* node : {&child, &grandchild}) node->Add<MeshRenderer>(box, Material{});
    // Added last, when the whole tree stands, because the checks below run with no frame in
    // between.
    block.Add<Mesh_Combine>();

    EXPECT_EQ(renderer.mesh->vertices.size(), 3 * box->vertices.size());
    ASSERT_EQ(renderer.mesh->submeshes.size(), 1u);
    EXPECT_EQ(renderer.mesh->submeshes[0].index_count, 3 * box->indices.size());
    // The child's quarter turn swings the grandchild's offset of 5 from z onto x, so it sits at 10
    // + 5 = 15. Half the box is 1, times the scale of 3, which gives the corner 18, 3, 3.
    EXPECT_LT(glm::distance(renderer.mesh->bounds.max, Vec3{18, 3, 3}), 1e-3f);
    EXPECT_EQ(renderer.materials[0].name, "Brick");
    EXPECT_TRUE(block.active());
    EXPECT_FALSE(child.active_self());
    EXPECT_FALSE(grandchild.active_self());
}

} // namespace
} // namespace sidestreet

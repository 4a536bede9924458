/*
 * Checks components by asking them directly, without drawing a picture: the camera's projection, a
 * renderer's visibility, the particle count and the links between skid marks. The first three
 * tests build an Engine before they create nodes, while SkidMarks is used on its own.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/skid_marks.h"

namespace sidestreet {
namespace {

TEST(Camera, ProjectsFromTheBottomLeftAndBackAgain) {
    Engine engine;
    engine.device.screen_size = {1000, 500};
    auto& camera = World::Create("Camera", {{0, 1, 0}, Euler(0, 90, 0)}).Add<Camera>();
    camera.field_of_view = 90;

    // The camera looks along +x, so this point is 10 ahead, 10 to the right and 5 up. At 90° the
    // view reaches 10 up and, being twice as wide as high, 20 sideways: 0.75 of the way on both
    // axes, or pixel 750, 375.
    const Vec3 ahead_right_and_above{10, 6, -10};
    const Vec3 pixel = camera.ToScreen(ahead_right_and_above);
    EXPECT_LT(glm::distance(pixel, Vec3{750, 375, 10}), 0.01f);
    EXPECT_LT(Angle(camera.GetView().DirectionThrough({0.75f, 0.75f}), ahead_right_and_above - Vec3{0, 1, 0}), 0.1f);
    EXPECT_LT(camera.ToViewport({-5, 1, 0}).z, 0);
}

TEST(MeshRenderer, VisibilityFollowsTheCameraWithoutDrawing) {
    Engine engine;
    MeshBuilder cube;
    cube.Box({}, Vec3{2});
    auto& renderer = World::Create("Cube", {{0, 0, 50}}).Add<MeshRenderer>(cube.Build(), Material{});
    EXPECT_FALSE(renderer.IsVisible());

    Node& camera = World::Create("Camera");
    camera.Add<Camera>();
    EXPECT_TRUE(renderer.IsVisible());
    camera.SetEuler({0, 60, 0});
    EXPECT_FALSE(renderer.IsVisible());
    camera.SetEuler({0, 46, 0}); // its middle is out of the picture, but a corner is not
    EXPECT_TRUE(renderer.IsVisible());
    renderer.draw_distance = 40;
    EXPECT_FALSE(renderer.IsVisible());
}

TEST(ParticleEffect, IsBoundedDiesOutAndLeavesTheGamesChanceAlone) {
    // The first draw from a fresh generator with the default seed. Random must still give this
    // same number after the effect has run, which shows that particles draw from elsewhere.
    const int undisturbed = Rng{EngineSettings{}.seed}.Range(0, 1'000'000);
    Engine engine;
    auto& effect =
        World::Create("Smoke").Add<ParticleEffect>(ParticleSettings{.speed = 1, .burst = 3, .max_particles = 8});
    EXPECT_EQ(effect.Particles().size(), 3u);
    effect.Emit(20);
    EXPECT_EQ(effect.Particles().size(), 8u);
    engine.Run(1.4);
    EXPECT_TRUE(effect.Particles().empty());
    EXPECT_EQ(Random::Range(0, 1'000'000), undisturbed);
}

TEST(SkidMarks, AStripBreaksAtAJumpOrWhereItsEndHasBeenReplaced) {
    SkidMarks marks;
    const int start = marks.AddSkidMark({}, kUp, 0.02f, -1);
    // A move of 1 cm adds no mark but returns the index passed in.
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0.01f}, kUp, 0.02f, start), start) << "a wheel spinning on the spot";
    const int next = marks.AddSkidMark({0, 0, 1}, kUp, 0.02f, start);
    EXPECT_EQ(marks.At(next).previous, start);
    EXPECT_GT(marks.At(next).opacity, 0.4f);
    EXPECT_EQ(marks.At(marks.AddSkidMark({0, 0, 80}, kUp, 0.02f, next)).previous, -1);

    // Filling the whole capacity overwrites the slot that `next` names. Linking to it would join
    // the new mark to an unrelated strip, so it must start with -1, as at a beginning.
    for (int i = 0; i < SkidMarks::kCapacity; ++i) marks.AddSkidMark({0, 0, 1}, kUp, 0.02f, -1);
    EXPECT_EQ(marks.At(marks.AddSkidMark({0, 0, 2}, kUp, 0.02f, next)).previous, -1);
}

} // namespace
} // namespace sidestreet

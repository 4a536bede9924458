/*
 * Draws small scenes into an offscreen window and judges them by the pixels read back. Most tests
 * reduce a picture to the colours at the middles of its four quarters, so that a flip, a
 * mirroring, a wrong clip or a missing object changes a short string. Others compare single
 * pixels, whole pictures or the renderer's counts. Nodes and overlay entries stay from one Draw to
 * the next within a test, so later expectations build on earlier steps.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl/draw_recipe.h"
#include "engine/render/gl/warm_up.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occlusion.h"
#include "engine/render/particles.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/window.h"
#include "support/log_capture.h"

namespace sidestreet {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Red at the top left, green at the top right, and blue below.
TextureRef Flag() {
    return Texture::FromBitmap(Bitmap::FromFormula(32, 32, [](Vec2 uv) {
        return uv.y < 0.5f ? kBlue : uv.x < 0.5f ? kRed : kGreen;
    }));
}

/// A square that fills the camera's view when its node is at the origin.
MeshRef Board() {
    MeshBuilder board;
    // Only the face toward -z is built, since the camera looks from z = -1. At a distance of 1 and
    // 90° the view spans exactly 2 by 2.
    board.Box({}, {2, 2, 0}, kBackFace);
    return board.Build();
}

// Members are built in the order of declaration: the engine comes before the window and the
// camera's node, and the renderer after its window. The constructor's body runs last, when the
// camera's node exists.
class RendererTest : public testing::Test {
protected:
    RendererTest() { camera.Add<Camera>().field_of_view = 90; }

    MeshRenderer& Show(Material material) {
        return World::Create("Board").Add<MeshRenderer>(Board(), std::move(material));
    }

    Color At(Vec2 viewport) const {
        // The bitmap's rows start at the top while viewport y runs upward, hence 1 - y. Keep x
        // below 1 and y above 0, as the far edges would index one past the picture.
        const std::uint8_t* pixel = picture.Pixel(viewport.x * picture.width, (1 - viewport.y) * picture.height);
        return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
    }

    // At reads the picture kept here, so a change to the scene shows only after another Draw.
    void Draw() {
        renderer.Draw(overlay);
        picture = renderer.ReadPixels();
    }

    /// The middles of the four quarters in reading order, by initial: "RG/BB" for the flag, and "." for black.
    std::string Quarters() {
        Draw();
        const auto initial = [&](float x, float y) {
            const Color seen = At({x, y});
            // Red counts 1, green 2 and blue 4, and the sum picks the letter: red with blue is 5,
            // an M for magenta.
            return ".RGYBMCW"[(seen.r > 0.5f) + 2 * (seen.g > 0.5f) + 4 * (seen.b > 0.5f)];
        };
        return {initial(0.25f, 0.75f), initial(0.75f, 0.75f), '/', initial(0.25f, 0.25f), initial(0.75f, 0.25f)};
    }

    Engine engine;
    Window window{{.size = {96, 96}, .offscreen = true}};
    Renderer renderer{window};
    Node& camera = World::Create("Camera", {{0, 0, -1}});
    DrawList overlay;
    Bitmap picture;
};

TEST_F(RendererTest, ThePictureIsUprightAndUnmirroredAtEveryQuality) {
    Show({.shading = Shading::Unlit, .texture = Flag()});
    EXPECT_EQ(Quarters(), "RG/BB");
    engine.render_settings.render_scale = 0.6f;
    for (const EdgeSmoothing smoothing : {EdgeSmoothing::Affordable, EdgeSmoothing::Best}) {
        engine.render_settings.profile = {.smoothing = smoothing, .bloom = 0.3f, .vignette = 0.2f};
        EXPECT_EQ(Quarters(), "RG/BB");
    }
    // The corner has to be darker than a point nearer the middle, which shows that the effect was
    // really applied.
    EXPECT_LT(At({0.02f, 0.02f}).b, At({0.4f, 0.3f}).b - 0.1f) << "the vignette";
}

TEST_F(RendererTest, AWorldDrawnFarSmallerThanTheWindowIsStretchedOverItUpright) {
    struct Case {
        float render_scale;
        int drawn; // pixels across and down
    };
    Show({.shading = Shading::Unlit, .texture = Flag()});
    for (const EdgeSmoothing smoothing : {EdgeSmoothing::None, EdgeSmoothing::Affordable}) {
        engine.render_settings.profile = {.smoothing = smoothing, .bloom = 0.3f, .vignette = 0.2f};
        // The window's 96 pixels times the scale, rounded down: 0.9 gives 86.4 and so 86, and 0.21
        // gives 20.
        for (const Case c : {Case{0.9f, 86}, {0.5f, 48}, {0.21f, 20}}) {
            engine.render_settings.render_scale = c.render_scale;
            EXPECT_EQ(Quarters(), "RG/BB") << c.render_scale;
            EXPECT_EQ(renderer.Stats().world_pixels, c.drawn * c.drawn) << c.render_scale;
            EXPECT_LT(At({0.02f, 0.02f}).b, At({0.4f, 0.3f}).b - 0.1f) << "the vignette, at " << c.render_scale;
        }
    }
}

TEST_F(RendererTest, EachKindOfDrawIsMadeAgainAlikeInAWindowlessContext) {
    std::vector<std::string> lines;
    // The renderer goes on adding to `lines` with each Draw. It outlives this local vector, so
    // recording is turned off below before the lines are used.
    renderer.RecordDraws(&lines);
    Show({.shading = Shading::Lit, .texture = Flag()});
    World::Create("Glass", {{0, 0, -0.5f}}).Add<MeshRenderer>(Board(), Material{.shading = Shading::Glass});
    overlay.SetMask(DrawMask{.texture = Flag(), .origin = {0.5f, 0}, .bottom_edge = {0.5f, 0}});
    overlay.AddRectangle(Flag(), {}, {}, kWhite);
    // Two settings of the picture add their own passes to the lit board, the glass and the masked
    // overlay, so that more kinds of draw are recorded.
    for (const EdgeSmoothing smoothing : {EdgeSmoothing::None, EdgeSmoothing::Best}) {
        engine.render_settings.profile = {.smoothing = smoothing, .bloom = 0.3f};
        Draw();
    }
    renderer.RecordDraws(nullptr);
    ASSERT_GE(lines.size(), 8u);

    std::vector<gl::DrawRecipe> recipes;
    for (const std::string& line : lines) {
        const std::optional<gl::DrawRecipe> recipe = gl::DrawRecipe::FromText(line);
        ASSERT_TRUE(recipe) << line;
        EXPECT_EQ(recipe->ToText(), line);
        recipes.push_back(*recipe);
    }
    // Has to exist before the warm-up to catch its messages, and Wait must return before they are
    // counted. Neither a replay that differs from its recipe nor one left for the first real draw
    // may be logged.
    const LogCapture log;
    gl::ShaderWarmUp(recipes, renderer.Model()).Wait();
    EXPECT_EQ(log.Count("unlike"), 0) << testing::PrintToString(log.lines);
    EXPECT_EQ(log.Count("as they are first drawn"), 0) << testing::PrintToString(log.lines);
}

TEST_F(RendererTest, BacksAreHiddenButAMirroredNodeKeepsItsFront) {
    Node& board = Show({.shading = Shading::Unlit, .texture = Flag()}).node();
    board.SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Quarters(), "GR/BB");
    // A half turn about y shows the mirrored board from behind, so nothing is drawn over the black
    // background.
    board.SetLocalEuler({0, 180, 0});
    EXPECT_EQ(Quarters(), "../..");
}

TEST_F(RendererTest, TheOverlayIsClippedAndMasked) {
    overlay.AddRectangle(Flag(), {}, {}, kWhite);
    // Covers the lower left quarter, the one place where the white rectangle shows.
    overlay.SetClip(Area{{0, 0}, {0.5f, 0.5f}});
    overlay.AddRectangle(nullptr, {}, {}, kWhite);
    EXPECT_EQ(Quarters(), "RG/WB");

    const auto top_half =
        Texture::FromBitmap(Bitmap::FromFormula(8, 8, [](Vec2 uv) { return uv.y > 0.5f ? kWhite : kClear; }));
    overlay.SetClip({});
    // The mask starts at x = 0.5 and so lies over the right half. Being opaque only in its upper
    // part, it lets black through at the top right alone.
    overlay.SetMask(DrawMask{.texture = top_half, .origin = {0.5f, 0}, .bottom_edge = {0.5f, 0}});
    overlay.AddRectangle(nullptr, {}, {}, kBlack);
    EXPECT_EQ(Quarters(), "R./WB");

    // Fills in the mask's lower half. The overlay is not built again, so the entry already in it
    // must pick up the texture's new contents.
    top_half->Write(0, 4, Bitmap::FromFormula(8, 4, [](Vec2) { return kWhite; }));
    EXPECT_EQ(Quarters(), "R./W.");
}

TEST_F(RendererTest, ALiveryShowsWhatWasLastRecordedWhereItsCoordinatesSay) {
    const auto livery = std::make_shared<RenderTexture>(2048, 2048);
    Show({.shading = Shading::Unlit, .texture = livery});
    DrawList canvas{{100, 100}};
    canvas.AddRectangle(nullptr, {{0, 0}, {100, 100}}, {}, kBlue);
    livery->Record(canvas);
    EXPECT_EQ(Quarters(), "BB/BB");

    // In the canvas's 100 by 100 units this square covers the sample point at 75, 75 and none of
    // the other three. The canvas still holds the blue rectangle, so recording it again keeps the
    // background.
    canvas.AddRectangle(nullptr, {{60, 60}, {90, 90}}, {}, kRed);
    livery->Record(canvas);
    EXPECT_EQ(Quarters(), "BR/BB");
}

TEST_F(RendererTest, ASnapshotOutlivesItsNodesAndHasAClearBackground) {
    Node& root = World::Create("Icon", {{50, 0, 0}});
    // From 0 to 2 on both axes, the child covers just the upper right quarter of the snapshot's
    // view. That view looks at the origin although the root stands at x = 50, so it is relative to
    // the root.
    root.AddChild("Shown", {1, 1, 0}).Add<MeshRenderer>(Board(), Material{.shading = Shading::Unlit, .color = kRed});
    root.AddChild("Off", {-1, -1, 0}).Add<MeshRenderer>(Board(), Material{}).node().SetActive(false);
    Snapshot snapshot{.view = View::Looking({0, 0, -1}, {}, 90, 1)};
    snapshot.Add(root);
    // Destroyed before the snapshot is recorded into the texture, so the snapshot has to carry all
    // that it needs.
    root.Destroy();
    const auto icon = std::make_shared<RenderTexture>(64, 64);
    icon->Record(snapshot);

    // Green shows through wherever the icon is clear.
    overlay.AddRectangle(nullptr, {}, {}, kGreen);
    overlay.AddRectangle(icon, {}, {}, kWhite);
    EXPECT_EQ(Quarters(), "GR/GG");
}

TEST_F(RendererTest, DetailRangesSwapAModelForItsTwin) {
    Node& model = World::Create("Model");
    // The range sits on the parent and has to govern the child's renderer as well.
    model.Add<DetailRange>(0.0f, 1.2f);
    Show({.shading = Shading::Unlit, .color = kRed}).node().SetParent(&model);
    Show({.shading = Shading::Unlit, .color = kBlue}).node().Add<DetailRange>(1.2f, kAnyDistance);
    EXPECT_EQ(Quarters(), "RR/RR");
    // From 1.4 away the board no longer fills the view, but it still covers the sample points,
    // which lie 0.7 from the middle.
    camera.SetPosition({0, 0, -1.4f});
    EXPECT_EQ(Quarters(), "BB/BB");
}

TEST_F(RendererTest, CullingBehindBuildingsSavesTrianglesAndChangesNoPixel) {
    Rng rng{5};
    MeshBuilder town;
    auto& occluders = World::Create("Occluders").Add<Occluders>();
    for (int i = 0; i < 400; ++i) {
        // Twenty rows of twenty, 30 m apart. The rows nearest to z = 0 stand at 15 either side and
        // reach no closer than 5, so the camera, kept at z = 0, is never inside a building.
        const Vec2 at = Vec2{i % 20 - 9.5f, i / 20 - 9.5f} * 30.0f;
        const std::vector<Vec2> outline{at + Vec2{-9, -8}, at + Vec2{10, -9}, at + Vec2{9, 10}, at + Vec2{-10, 9}};
        const float height = rng.Range(2.0f, 50.0f);
        town.SetColor(Color::FromHsv(rng.Range(0.0f, 1.0f), 1, 1)).Extrude(outline, 0, height);
        // Mesh and occluder share outline and height. An occluder larger than its building would
        // hide things that can be seen and change the picture.
        occluders.Add(outline, height);
    }
    World::Create("Town").Add<MeshRenderer>(town.Build(), Material{});

    int all = 0, kept = 0;
    for (int view = 0; view < 24; ++view) {
        camera.SetPose({{rng.Range(-100.0f, 100.0f), rng.Range(1.0f, 12.0f), 0},
                        Euler(rng.Range(-20.0f, 20.0f), view * 15.0f, 0)});
        // The same view is drawn without and then with occluders. The first picture is copied,
        // because the second Draw replaces it, and the two must match in every byte.
        occluders.node().SetActive(false);
        Draw();
        const Bitmap whole = picture;
        all += renderer.Stats().triangles;
        occluders.node().SetActive(true);
        Draw();
        kept += renderer.Stats().triangles;
        EXPECT_TRUE(picture.rgba == whole.rgba) << "view " << view;
    }
    // Over 24 views, a full circle in turns of 15°, at least a third of the triangles must be
    // saved.
    EXPECT_LT(kept, all * 2 / 3);
}

TEST_F(RendererTest, SmokeIsHiddenByWhatStandsBeforeItAndLeavesNothingWhereItWas) {
    camera.SetPosition({0, 10, -1});
    Show({.shading = Shading::Unlit, .color = kRed}).node().SetPosition({0, 10, 0});
    Show({.shading = Shading::Unlit, .color = kBlue}).node().SetPosition({-1, 10, -0.7f}); // the left half, nearer
    const Color half_white = kWhite.WithAlpha(0.5f);
    // At half a unit from the camera the puff, 0.4 wide, spans 0.3 to 0.7 of the view. Its left
    // half lies behind the blue board, and its right half is blended over the red one.
    auto& smoke = World::Create("Smoke", {{0, 10, -0.5f}})
                      .Add<ParticleEffect>(ParticleSettings{.start_size = 0.4f,
                                                            .end_size = 0.4f,
                                                            .variety = 0,
                                                            .birth_color = half_white,
                                                            .death_color = half_white});
    smoke.Emit();
    Draw();
    EXPECT_EQ(At({0.4f, 0.5f}), kBlue);
    EXPECT_NEAR(At({0.6f, 0.5f}).g, 0.5f, 0.05f);
    EXPECT_EQ(At({0.6f, 0.5f}).r, 1);
    EXPECT_EQ(At({0.95f, 0.5f}), kRed);

    // Puffs to either side of where it was, so that the part of the picture drawn again spans that place too.
    smoke.node().SetActive(false);
    smoke.node().SetActive(true);
    for (const Vec3& at : {Vec3{0.3f, 10.3f, -0.5f}, Vec3{-0.3f, 9.7f, -0.5f}}) {
        smoke.node().SetPosition(at);
        smoke.Emit();
    }
    Draw();
    // Exactly red again, with no trace of the earlier puff, although the new ones lie to either
    // side.
    EXPECT_EQ(At({0.6f, 0.5f}), kRed);
    EXPECT_NEAR(At({0.8f, 0.8f}).g, 0.5f, 0.05f);
}

TEST_F(RendererTest, TheShadeMapTakesTheSunFromWhatStandsBelowAShadowsTop) {
    // West of x = 0 the shadow reaches 10 m up, which is half way up the board.
    const auto shade = Texture::FromBitmap(Bitmap::FromFormula(32, 32, [](Vec2 uv) {
        return uv.x < 0.5f ? Color{0, 10 / 255.0f, 1} : Color{1, 0, 1};
    }));
    // The sun shines from behind the camera in red and the ambient light is blue, so a sunlit
    // place reads magenta and a shaded one blue. The sample points lie at heights 6 and 14, and
    // only the lower left one is both west and below 10.
    World::Create("Light").Add<SceneLighting>(Lighting{.to_sun = -kForward,
                                                       .sun = kRed,
                                                       .sky_ambient = kBlue,
                                                       .ground_ambient = kBlue,
                                                       .shade = {shade, {{-10, -10}, {10, 10}}}});
    Node& board = Show({}).node();
    board.SetPosition({0, 10, 0});
    board.SetLocalScale(8);
    camera.SetPosition({0, 10, -8});
    EXPECT_EQ(Quarters(), "MM/BM");
}

TEST_F(RendererTest, PaintDissolvesBurnsAndShiftsOnlyTowardARealColour) {
    const auto black = Texture::FromBitmap(Bitmap::FromFormula(2, 2, [](Vec2) { return kBlack; }));
    // Even white ambient light and black reflections leave the paint's own colour to be measured.
    World::Create("Light").Add<SceneLighting>(
        Lighting{.sky_ambient = kWhite, .ground_ambient = kWhite, .reflections = black});
    MeshRenderer& panel = Show({.shading = Shading::Paint, .color = kRed});
    // Turned far to the side, so that the paint is seen at a shallow angle, while the middle of
    // the picture stays on the panel.
    panel.node().SetLocalEuler({0, 75, 0});
    const auto seen_with = [&](const std::function<void(Material&)>& change) {
        // Starts from fresh paint each time, so that one change cannot carry over into the next
        // measurement.
        panel.materials = {{.shading = Shading::Paint, .color = kRed}};
        change(panel.materials[0]);
        Draw();
        return At({0.5f, 0.5f});
    };
    const Color plain = seen_with([](Material&) {});
    EXPECT_GT(plain.r, 0.3f);
    // A grey shift colour must leave the pixel exactly as it was, whereas the green one below must
    // raise green by more than 0.25.
    EXPECT_EQ(seen_with([](Material& paint) { paint.SetColor("Chameleon", Color::Grey(0.5f)); }), plain);
    EXPECT_GT(seen_with([](Material& paint) { paint.SetColor("Chameleon", {0, 5, 0, 5}); }).g, plain.g + 0.25f);
    EXPECT_LT(seen_with([](Material& paint) { paint.SetFloat("_OcclusionStrength", 1); }).r, plain.r / 4);
    EXPECT_EQ(seen_with([](Material& paint) { paint.SetFloat("Dissolve", 0.99f); }), kBlack);
    // A value just under zero has to count as no dissolving at all.
    EXPECT_EQ(seen_with([](Material& paint) { paint.SetFloat("Dissolve", -0.01f); }), plain);
}

} // namespace
} // namespace sidestreet

/*
 * Checks where boxes, layouts, image fills and text end up, mostly by numbers that can be worked
 * out by hand. Placement is tested by converting between local, canvas and screen positions, and
 * drawing by inspecting the triangles of a DrawList instead of pixels. Changes to anchors or
 * screen size are read back directly, while layouts are brought up to date by a frame or by Apply.
 */
#include "engine/core/utf8.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui_fixture.h"

namespace sidestreet::ui {
namespace {

using UiLayout = UiTest;

// Adds up half the cross product of two edges for each triangle. The absolute value makes the
// winding irrelevant; triangles that overlap are counted twice.
float CoveredArea(const DrawList& list) {
    float area = 0;
    for (size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto corner = [&](size_t k) { return list.Vertices()[list.Indices()[i + k]].position; };
        const Vec2 a = corner(1) - corner(0);
        const Vec2 b = corner(2) - corner(0);
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST_F(UiLayout, AnchorsHoldAtEveryWindowSize) {
    Node& corner = Box(canvas, "corner", {-20, -10}, {100, 50}, {1, 1});
    for (const Vec2& screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2560, 1080}, Vec2{480, 800}}) {
        engine.device.screen_size = screen;
        // The tighter side sets the scale. At 480 by 800 it is min(1.11, 0.5) = 0.5, which puts
        // the corner at (470, 795).
        const float scale = std::min(screen.y / 720, screen.x / 960);
        EXPECT_THAT(LocalToScreen(corner, {}), IsAt(screen.x - 20 * scale, screen.y - 10 * scale));

        Node& tag = Box(corner, "tag", {}, {10, 10}, {0, 0});
        PlaceAtScreenPoint(tag, {300, 200});
        EXPECT_THAT(ScreenToLocal(tag, {300 + 4 * scale, 200}), IsAt(4, 0));
    }
}

TEST_F(UiLayout, AMirroredTwinKeepsItsPlaceUnderATurnedParent) {
    Node& vinyl = Box(canvas, "vinyl", {300, 200}, {80, 40}, {0, 0});
    vinyl.SetLocalScale({0.5f, 0.5f, 1});
    SetRotation(vinyl, 30);
    // Four units at scale 0.5 are 2 pixels; turned by 30 degrees they become (1.732, 1).
    EXPECT_THAT(LocalToScreen(vinyl, {4, 0}), IsAt(301.732, 201));

    Node& twin = Box(canvas, "twin", {900, 200}, {80, 40}, {0, 0});
    twin.SetLocalScale({-0.5f, 0.5f, 1});
    SetRotation(twin, -30);
    // The twin's corner is compared, not its centre, so a lost turn, scale or mirroring would show
    // as well as a shift.
    const Vec2 before = LocalToScreen(twin, {40, 20});
    ReparentInPlace(twin, vinyl);
    EXPECT_THAT(LocalToScreen(twin, {40, 20}), IsAt(before.x, before.y));
    ReparentInPlace(twin, canvas);
    EXPECT_THAT(AnchoredPosition(twin), IsAt(900, 200));
    // Angles are reported from 0 upwards, so -30 reads as 330.
    EXPECT_NEAR(Rotation(twin), 330, 0.01);
}

TEST_F(UiLayout, RowsAndGridsSkipHiddenChildrenAndFitTheRest) {
    Node& list = Box(canvas, "list", {}, {500, 40});
    auto& layout = list.Add<Layout>();
    layout.spacing = 10;
    layout.align = 0.5f;
    // The second cell is hidden. The other three take 3 * 100 + 2 * 10 = 320, and centred in the
    // list their middles lie at -110, 0 and 110.
    for (int i = 0; i < 4; ++i) Box(list, "cell", {}, {100, 40}).SetActive(i != 1);
    engine.Run(0.02);
    EXPECT_THAT(CanvasPosition(list.child(0)), IsAt(-110, 0));
    EXPECT_THAT(CanvasPosition(list.child(3)), IsAt(110, 0));

    layout.fit = true;
    layout.Apply();
    EXPECT_THAT(Size(list), IsAt(320, 40));

    // Two cells to a line make two lines, 40 + 10 + 40 = 90 high, while the width stays 320. The
    // last cell opens the second line, with its middle 50 from the left and 40 + 10 + 20 = 70
    // below the top.
    layout.per_line = 2;
    layout.align = 0;
    layout.Apply();
    EXPECT_THAT(Size(list), IsAt(320, 90));
    EXPECT_THAT(AnchoredPosition(list.child(3)), IsAt(50, -70));
}

TEST_F(UiLayout, AFillCoversItsShareFromTheRightSide) {
    using enum Image::Fill;
    auto& image = Box(canvas, "image", {}, {100, 100}).Add<Image>();
    // The image covers (590, 310) to (690, 410). Horizontal fills grow from the left, vertical
    // ones from the bottom, and a radial quarter is the upper right one.
    const struct {
        Image::Fill fill;
        float amount;
        Area within;
    } cases[] = {
        {kHorizontal, 0.3f, {{590, 310}, {620, 410}}}, {kVertical, 0.5f, {{590, 310}, {690, 360}}},
        {kRadial, 0.25f, {{640, 360}, {690, 410}}},    {kRadial, 0.75f, {{590, 310}, {690, 410}}},
        {kRadial, 1, {{590, 310}, {690, 410}}},        {kHorizontal, 0, {}},
    };
    for (const auto& [fill, amount, within] : cases) {
        image.fill = fill;
        image.fill_amount = amount;
        DrawList list;
        engine.ui.Draw(list);
        // The area tells how much is covered and the bounds tell where. For the radial 0.75 the
        // bounds are the whole image, so the area alone tells it from a full one.
        EXPECT_NEAR(CoveredArea(list), amount * 100 * 100, 1);
        for (const DrawVertex& vertex : list.Vertices()) EXPECT_TRUE(within.Grown(0.01f).Contains(vertex.position));
    }
}

TEST_F(UiLayout, ACanvasWithATargetIsRecordedOnlyWhileActiveAndNeverShown) {
    Node& livery = World::Create("livery");
    const auto target = livery.Add<Canvas>(Vec2{200, 200}).target = std::make_shared<RenderTexture>(64, 64);
    auto& paint = livery.AddChild("color").Add<Image>();
    paint.color = {1, 0, 0, 1};
    engine.Run(0.02);
    // The new colour must not reach the recording while the canvas is inactive, so the red one
    // stays.
    livery.SetActive(false);
    paint.color = {0, 1, 0, 1};
    engine.Run(0.02);

    const auto& recorded = std::get<DrawList>(target->Recorded());
    // Recorded positions are in the canvas's 200 by 200 units, not in the texture's 64 by 64
    // pixels.
    EXPECT_NEAR(CoveredArea(recorded), 200 * 200, 1);
    EXPECT_EQ(recorded.Vertices().at(0).color, Rgba8(Color{1, 0, 0, 1}));

    livery.SetActive(true);
    DrawList screen;
    engine.ui.Draw(screen);
    EXPECT_TRUE(screen.Vertices().empty());
}

TEST(RichText, ObeysItsOwnTagsAndShowsAnyOtherAsTyped) {
    const auto chars =
        ParseRichText("<size=26><i>a</i><color=#ff0000>b</color></size>c", {.size = 10, .color = {}}, true);
    // Tags yield no characters of their own. After the closing tag "c" is back at the base size,
    // and an empty colour means that no tag set one.
    ASSERT_EQ(chars.size(), 3);
    EXPECT_TRUE(chars[0].size == 26 && chars[0].italic && !chars[0].color);
    EXPECT_TRUE(chars[1].size == 26 && !chars[1].italic && chars[1].color == (Color{1, 0, 0, 1}));
    EXPECT_TRUE(chars[2].size == 10 && !chars[2].color);

    for (const char* text : {"1 < 2 > 0", "</i>", "<size=-4>", "<size=1e9>", "<color=#12>", "<", "<u>"}) {
        // The texts are plain ASCII, so equal lengths mean that every character of a refused tag
        // is kept.
        EXPECT_EQ(ParseRichText(text, {}, true).size(), std::string_view(text).size()) << text;
    }
    // With the last argument false even a valid tag is plain text, and a byte that is not UTF-8
    // becomes the replacement character.
    EXPECT_EQ(ParseRichText("<i>a", {}, false).size(), 4);
    EXPECT_EQ(ParseRichText("<b>\xFF</b>", {}, true).front().code, U'\uFFFD');
}

TEST(TextLayout, WrapsOrShrinksToStayInItsBox) {
    const char* text = "The quick brown fox jumps over the lazy dog";
    // The text must be wider than the box to begin with, or the checks below would prove nothing.
    const TextLayout natural = LayOutText(text, {.shrink = false}, {300, 100});
    EXPECT_GT(natural.size.x, 300);

    const TextLayout shrunk = LayOutText(text, {}, {300, 100});
    EXPECT_NEAR(shrunk.size.x, 292, 9);
    EXPECT_LT(shrunk.glyphs[0].size, 20);

    const TextLayout wrapped = LayOutText(text, {.wrap = true}, {300, 100});
    EXPECT_LE(wrapped.size.x, 300);
    EXPECT_EQ(wrapped.glyphs[0].size, 20);
    // The last glyph lies 25 below the first, one line's advance at size 20, so the text took two
    // lines.
    EXPECT_FLOAT_EQ(wrapped.glyphs.front().pen.y - wrapped.glyphs.back().pen.y, 25);
}

TEST(Fonts, FallBackForWhatTheGamesOwnTypefaceLacks) {
    for (const char32_t code : DecodeUtf8("Ж♞漢😀" + IconText("speed"))) {
        const Glyph glyph = FindGlyph(code, true);
        // Index 0 is a font's glyph for a missing character.
        EXPECT_NE(glyph.index, 0);
        EXPECT_EQ(glyph.colored, code == U'😀');
        EXPECT_GT(RasterizeGlyph(glyph, 32).bitmap.width, 12);
    }
    EXPECT_THROW(IconText("no such icon"), std::invalid_argument);
}

} // namespace
} // namespace sidestreet::ui

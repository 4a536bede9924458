/*
 * Paints the boxes, coins, fuel can, no-ads sign and white backdrops as vector art on a square of
 * 400 units, whatever the pixel size. The public functions build their sprites on the first call,
 * keep them in local statics and return copies. Building a sprite does not draw it: it holds a
 * function that paints when the texture is first needed, so whatever that function uses is
 * captured by value. Body and lid of a box are painted by separate functions in the same
 * coordinates, which is why the open box and its lid line up when one is laid over the other.
 */
#include "content/art/goods_art.h"

#include <array>

#include "content/art/painter.h"
#include "content/art/theme.h"

namespace sidestreet::content::goods {
namespace {

constexpr float kSide = 400; // every picture is drawn in a square of this many units
constexpr Vec2 kMiddle{kSide / 2};
constexpr Color kSteel = Color::Hex(0x2b3045);
constexpr Color kChrome = Color::Hex(0xe4e9f5);

// The scale turns units into pixels before `paint` runs: at 512 pixels it is 1.28, so the middle,
// 200, lands on pixel 256. Nothing restores it, as the painter serves a single picture.
Sprite Picture(std::string name, int pixels, std::function<void(Painter&)> paint) {
    return PaintSprite(std::move(name), pixels, pixels,
                       [paint](Painter& painter) { paint(painter.Scale(painter.size() / kSide)); });
}

// The ends are in the units in force when the paint is used, so they move and turn with the
// painter. Past either end the end colour carries on.
Paint Downward(float top, float bottom, Color from, Color to) {
    return Paint::Linear({0, top}, {0, bottom}, {{0, from}, {1, to}});
}

// A circle squashed to 17% of its height, gradient included: radius 198 gives an ellipse 396 wide
// and about 67 high. It is evenly dark out to half the radius and fades from there.
void PaintShadow(Painter& painter, Vec2 center, float radius) {
    painter.Save().Translate(center).Scale({1, 0.17f});
    painter.Circle({}, radius).Fill(Paint::Radial({}, radius, {{0.5f, kBlack.WithAlpha(0.55f)}, {1, kClear}}));
    painter.Restore();
}

// Works from back to front: shadow, opening, front, straps, badge. The opening, from y 128 to 176,
// vanishes in the closed box because `PaintBoxLid` then covers y 84 to 186.
void PaintBoxBody(Painter& painter, Color color) {
    PaintShadow(painter, {200, 342}, 198);
    painter.Polygon({{56, 176}, {94, 128}, {306, 128}, {344, 176}}).Fill(kSteel);
    painter.Polygon({{74, 170}, {101, 135}, {299, 135}, {326, 170}}).Fill(Downward(135, 170, theme::kGold, kWhite));

    painter.Rect({56, 172}, {288, 168}, 12).Fill(Downward(172, 340, color, color.Shaded(0.42f)));
    // The stripes and bands below run up to or past the rounded front, so they are cut to its
    // shape. The clip has to be lifted before the straps, which stick out by 6 units at the sides
    // and bottom.
    painter.Save().Rect({56, 172}, {288, 168}, 12).Clip();
    for (float x = 20; x < 380; x += 36) painter.Line({x, 345}, {x + 34, 170}).Stroke(kBlack.WithAlpha(0.1f), 13);
    painter.Rect({56, 172}, {288, 34}).Fill(Downward(180, 206, kBlack.WithAlpha(0.45f), kClear));
    painter.Rect({56, 316}, {288, 24}).Fill(Downward(316, 340, kSteel.Shaded(1.3f), kSteel.Shaded(0.6f)));
    painter.Restore();

    // The two straps mirror each other about x 200: one starts at 50, the other ends at 312 + 38 =
    // 350.
    for (const float x : {50.0f, 312.0f}) {
        painter.Rect({x, 172}, {38, 174}, 9).Fill(Downward(172, 346, kSteel.Shaded(1.7f), kSteel.Shaded(0.75f)));
        painter.Rect({x + 16, 232}, {6, 58}, 3).Fill(Lerp(color, kWhite, 0.45f));
        for (const float y : {212.0f, 326.0f}) painter.Circle({x + 19, y}, 5).Fill(kChrome.Shaded(0.8f));
    }

    // Leaves a hexagon, point up, as the current path, so each call must be filled before the
    // next. 0.87 is about the cosine of 30 degrees, which makes the sides equal. Radius 43 over
    // radius 50 leaves a chrome rim.
    const auto badge = [&](float r) -> Painter& {
        constexpr Vec2 kAt{200, 264};
        const float w = r * 0.87f;
        return painter.Polygon({kAt + Vec2{0, -r}, kAt + Vec2{w, -r / 2}, kAt + Vec2{w, r / 2}, kAt + Vec2{0, r},
                                kAt + Vec2{-w, r / 2}, kAt + Vec2{-w, -r / 2}});
    };
    badge(50).Fill(Downward(214, 314, kChrome, kChrome.Shaded(0.5f)));
    badge(43).Fill(theme::kInk);
    painter.Text("?", {200, 264}, {.size = 68, .italic = true}, Downward(240, 290, kWhite, color));
}

void PaintBoxLid(Painter& painter, Color color) {
    painter.Polygon({{48, 142}, {90, 84}, {310, 84}, {352, 142}})
        .Fill(Downward(84, 142, color.Shaded(0.8f), Lerp(color, kWhite, 0.5f)));
    painter.Polygon({{122, 132}, {141, 94}, {259, 94}, {278, 132}}).Fill(kBlack.WithAlpha(0.16f));
    painter.Rect({48, 140}, {304, 46}, 7).Fill(Downward(140, 186, color, color.Shaded(0.66f)));
    painter.Line({54, 141}, {346, 141}).Stroke(kWhite.WithAlpha(0.75f), 3);

    // Draws one strap twice, with x measured from the middle line: 110 lands on 310 for side 1 and
    // on 90 for side -1.
    for (const float side : {-1.0f, 1.0f}) {
        painter.Save().Translate({200, 0}).Scale({side, 1});
        painter.Polygon({{110, 140}, {80, 81}, {113, 81}, {157, 140}})
            .Fill(Downward(81, 140, kSteel.Shaded(1.4f), kSteel.Shaded(2.5f)));
        painter.Rect({110, 138}, {47, 53}, 7).Fill(Downward(138, 191, kSteel.Shaded(2), kSteel));
        painter.Circle({133, 165}, 5).Fill(kChrome);
        painter.Restore();
    }
    painter.Rect({172, 152}, {56, 50}, 9).Fill(Downward(152, 202, kChrome, kChrome.Shaded(0.5f)));
    painter.Rect({186, 172}, {28, 9}, 4).Fill(kSteel);
}

Sprite BoxPicture(BoxType type, bool body, bool lid) {
    return Picture("box", 512, [=](Painter& painter) {
        if (body) PaintBoxBody(painter, BoxColor(type));
        if (lid) PaintBoxLid(painter, BoxColor(type));
    });
}

// The order must follow the numeric values of `BoxType`, because the callers index with the cast
// enum. `at` throws for a value past the last.
std::array<Sprite, 3> BoxPictures(bool body, bool lid) {
    return {BoxPicture(BoxType::Small, body, lid), BoxPicture(BoxType::Medium, body, lid),
            BoxPicture(BoxType::Big, body, lid)};
}

constexpr Color kCoinLight = Color::Hex(0xfff0a0);
constexpr Color kCoinDark = Color::Hex(0xc77a0a);

// `foot` is the middle of the lowest coin's base. Coins go from the bottom up, so that each covers
// the one below. A coin is 15 units high in a step of 17, and the dark ellipse 2 units under the
// next coin falls on this one's top as a contact shadow. The sine shifts each coin by up to 4
// units, and taking `foot.x` into it gives the stacks different wobbles that stay the same on
// every drawing.
void PaintCoinStack(Painter& painter, Vec2 foot, int coins) {
    constexpr Vec2 kRadii{56, 21};
    constexpr float kThickness = 17;
    for (int coin = 0; coin < coins; ++coin) {
        const Vec2 at = foot + Vec2{std::sin(coin * 2.4f + foot.x) * 4, -coin * kThickness};
        const Paint edge =
            Paint::Linear(at - Vec2{kRadii.x, 0}, at + Vec2{kRadii.x, 0},
                          {{0, kCoinDark}, {0.3f, kCoinLight}, {0.6f, theme::kGold}, {1, kCoinDark.Shaded(0.8f)}});
        painter.Ellipse(at + Vec2{0, 2}, kRadii).Fill(kCoinDark.Shaded(0.55f));
        painter.Ellipse(at, kRadii).Fill(edge);
        painter.Rect(at - Vec2{kRadii.x, kThickness - 2}, {2 * kRadii.x, kThickness - 2}).Fill(edge);
        const Vec2 top = at - Vec2{0, kThickness - 2};
        painter.Ellipse(top, kRadii).Fill(Downward(top.y - kRadii.y, top.y + kRadii.y, theme::kGold, kCoinLight));
        painter.Ellipse(top, kRadii * 0.72f).Stroke(kCoinDark.WithAlpha(0.55f), 3);
    }
}

void PaintCoinFace(Painter& painter, Vec2 at, float radius) {
    painter.Circle(at + Vec2{9, 2}, radius).Fill(kCoinDark.Shaded(0.75f));
    painter.Circle(at, radius)
        .Fill(Paint::Linear(at - radius, at + radius, {{0.1f, kCoinLight}, {0.55f, theme::kGold}, {1, kCoinDark}}));
    // The inner disc is lit the opposite way from the rim, dark at the top left, so it looks
    // sunken.
    painter.Circle(at, radius * 0.78f)
        .Fill(Paint::Linear(at - radius, at + radius, {{0, kCoinDark}, {0.8f, theme::kGold}}));
    painter.Text("C", at + Vec2{2, 3}, {.size = radius * 1.3f}, kCoinDark.Shaded(0.7f));
    painter.Text("C", at, {.size = radius * 1.3f}, kCoinLight);
}

void PaintSparkle(Painter& painter, Vec2 at, float size) {
    const float waist = size * 0.18f;
    painter.Save().Translate(at);
    painter.Polygon({{0, -size},
                     {waist, -waist},
                     {size, 0},
                     {waist, waist},
                     {0, size},
                     {-waist, waist},
                     {-size, 0},
                     {-waist, -waist}});
    painter.Fill(kWhite).Restore();
}

// `stacks` must not be empty, as the second sparkle is placed by the first one. Later stacks cover
// earlier ones, so list them from back to front.
Sprite CoinHeap(std::vector<std::pair<Vec2, int>> stacks, Vec2 face) {
    return Picture("coins", 384, [=](Painter& painter) {
        PaintShadow(painter, {200, 326}, 196);
        for (const auto& [foot, coins] : stacks) PaintCoinStack(painter, foot, coins);
        PaintCoinFace(painter, face, 70);
        PaintSparkle(painter, face + Vec2{-46, -52}, 22);
        // 17 is the `kThickness` of `PaintCoinStack` and has to change with it. Seven coins at
        // {240, 300} put the sparkle at {288, 167}, a little above the top coin's face at y 183.
        PaintSparkle(painter, stacks.front().first + Vec2{48, -17.0f * stacks.front().second - 14}, 16);
    });
}

} // namespace

Color BoxColor(BoxType type) {
    constexpr std::array kColors{Color::Hex(0x2fb4ff), Color::Hex(0xb05cff), Color::Hex(0xffa51f)};
    return kColors.at(static_cast<std::size_t>(type));
}

Sprite ClosedBox(BoxType type) {
    static const auto sprites = BoxPictures(true, true);
    return sprites.at(static_cast<std::size_t>(type));
}

// The ground shadow comes with this half, as the body's painter draws it; the lid's picture has
// none.
Sprite OpenBox(BoxType type) {
    static const auto sprites = BoxPictures(true, false);
    return sprites.at(static_cast<std::size_t>(type));
}

Sprite BoxLid(BoxType type) {
    static const auto sprites = BoxPictures(false, true);
    return sprites.at(static_cast<std::size_t>(type));
}

// A `heap` outside 0 to 2 throws, a negative one too, since it turns into a huge index.
Sprite Coins(int heap) {
    static const std::array sprites{
        CoinHeap({{{240, 300}, 7}}, {160, 262}),
        CoinHeap({{{205, 272}, 10}, {{292, 306}, 6}, {{104, 300}, 4}}, {190, 274}),
        CoinHeap({{{200, 250}, 12}, {{112, 268}, 9}, {{290, 268}, 10}, {{70, 312}, 5}, {{330, 314}, 6}}, {196, 278}),
    };
    return sprites.at(heap);
}

Sprite FuelCan() {
    static const Sprite sprite = Picture("fuel", 320, [](Painter& painter) {
        const Paint red =
            Paint::Linear({90, 90}, {300, 350}, {{0, theme::kAccent}, {1, theme::kAccentDeep.Shaded(0.7f)}});
        PaintShadow(painter, {200, 350}, 160);
        // The spout and the handle come before the body, which hides their lower ends. The
        // negative angle tips the spout to the left.
        painter.Save().Translate({118, 104}).Rotate(-42);
        painter.Rect({-20, -26}, {40, 50}).Fill(kSteel.Shaded(1.6f));
        painter.Rect({-28, -46}, {56, 26}, 7).Fill(Downward(-46, -20, kChrome, kChrome.Shaded(0.6f))).Restore();
        painter.Rect({172, 58}, {122, 70}, 22).Stroke(red, 22);
        // Stroking the outline first, with round joins, rounds the corners and adds 15 units all
        // round: x 100 to 292 becomes 85 to 307.
        painter.Polygon({{100, 150}, {150, 108}, {292, 108}, {292, 336}, {100, 336}}).Stroke(red, 30);
        painter.Polygon({{100, 150}, {150, 108}, {292, 108}, {292, 336}, {100, 336}}).Fill(red);
        // Both grooves are one path in one stroke, so the crossing does not turn darker than the
        // rest.
        painter.Line({128, 166}, {264, 306}).Line({264, 166}, {128, 306}).Stroke(kBlack.WithAlpha(0.22f), 16);
        painter.Circle({196, 236}, 52).Fill(theme::kAccentDeep.Shaded(0.5f));
        painter.MoveTo({196, 198})
            .CurveTo({236, 246}, {222, 270}, {196, 270})
            .CurveTo({170, 270}, {156, 246}, {196, 198})
            .Fill(kWhite);
        painter.Line({98, 160}, {98, 318}).Stroke(kWhite.WithAlpha(0.4f), 6);
    });
    return sprite;
}

Sprite NoAds() {
    static const Sprite sprite = Picture("no_ads", 320, [](Painter& painter) {
        const Paint red = Downward(50, 350, theme::kAccent, theme::kAccentDeep);
        painter.Circle(kMiddle, 140).Fill(Downward(60, 340, kWhite, kChrome.Shaded(0.8f)));
        painter.Text("ADS", kMiddle, {.size = 112, .italic = true}, kSteel);
        painter.Circle(kMiddle, 140).Stroke(red, 28);
        // 98 along both axes is about 139 from the middle, so the bar's ends lie within the ring,
        // whose line runs from 126 to 154.
        painter.Line(kMiddle - 98.0f, kMiddle + 98.0f).Stroke(red, 22);
    });
    return sprite;
}

Sprite Rays() {
    static const Sprite sprite = Picture("rays", 512, [](Painter& painter) {
        // Fifteen wedges of 11 degrees with gaps of 13. Each arc joins on to the middle point set
        // just before it, and one fill paints them all.
        for (float angle = 0; angle < 360; angle += 24)
            painter.MoveTo(kMiddle).Arc(kMiddle, 200, angle, angle + 11).Close();
        // The stops stay white while the alpha falls, so no grey gets into the faded parts. The
        // fade ends at 198, just inside the wedges' edge at 200, which therefore never shows.
        painter.Fill(
            Paint::Radial(kMiddle, 198, {{0.1f, kWhite}, {0.5f, kWhite.WithAlpha(0.35f)}, {1, kWhite.WithAlpha(0)}}));
    });
    return sprite;
}

Sprite Glow() {
    static const Sprite sprite = Picture("glow", 128, [](Painter& painter) {
        painter.Circle(kMiddle, 200)
            .Fill(Paint::Radial(kMiddle, 198,
                                {{0, kWhite},
                                 {0.35f, kWhite.WithAlpha(0.5f)},
                                 {0.7f, kWhite.WithAlpha(0.12f)},
                                 {1, kWhite.WithAlpha(0)}}));
    });
    return sprite;
}

} // namespace sidestreet::content::goods

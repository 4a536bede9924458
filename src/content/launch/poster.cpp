/*
 * Paints the game's logo and a sunset street in code, and places the street, or a car with its
 * shadow, under a node. Both pictures are painted at the first request and kept in a static
 * sprite, so later callers share them. The street is painted from back to front: sky, three ranks
 * of towers, then road. Its sun, towers and road are all laid out from one vanishing point on the
 * horizon.
 */
#include "content/launch/poster.h"

#include "content/art/goods_art.h"
#include "content/art/painter.h"
#include "engine/core/random.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

constexpr Vec2 kStreetSize{1720, 720}; // wide enough for any window, and cropped by the narrower ones
constexpr float kHorizon = 452;
constexpr Vec2 kVanishing{kStreetSize.x / 2, kHorizon};
constexpr Color kSunlight = Color::Hex(0xffc46b);

void PaintSky(Painter& painter) {
    painter.Rect({}, {kStreetSize.x, kHorizon})
        .Fill(Paint::Linear({}, {0, kHorizon},
                            {{0, Color::Hex(0x0e1028)},
                             {0.42f, Color::Hex(0x35194d)},
                             {0.74f, Color::Hex(0xb92f55)},
                             {1, Color::Hex(0xff8a3c)}}));
    const Vec2 sun = kVanishing - Vec2{0, 26};
    painter.Circle(sun, 460).Fill(Paint::Radial(
        sun, 460,
        {{0, kSunlight.WithAlpha(0.7f)}, {0.4f, theme::kAccent.WithAlpha(0.2f)}, {1, theme::kAccent.WithAlpha(0)}}));
    painter.Circle(sun, 104).Fill(Paint::Linear(sun - Vec2{0, 104}, sun, {{0, Color::Hex(0xfff3c4)}, {1, kSunlight}}));
}

/// One rank of towers, rising away from the street in the middle.
void PaintTowers(Painter& painter, Rng& rng, float gap, float height, Color color, float lit_share) {
    // The flipped y axis makes heights grow upward from the horizon, and side -1 mirrors the rank
    // to the left. The random numbers run on from one side to the other, so the two are not
    // copies.
    for (const float side : {-1.0f, 1.0f}) {
        painter.Save().Translate(kVanishing).Scale({side, -1});
        for (float x = gap; x < kStreetSize.x / 2;) {
            // Grows from 0.25 beside the gap to 1 at 520 units beyond it, so towers are lowest
            // near the vanishing point. It widens them too: the range of 34 to 62 becomes about 32
            // to 59 at the gap, and 58 to 105 far out.
            const float rise = 0.25f + 0.75f * Clamp01((x - gap) / 520);
            const Vec2 size{std::round(rng.Range(34.0f, 62.0f) * (0.7f + rise)),
                            height * rise * rng.Range(0.55f, 1.0f)};
            // The extra unit of width runs under the next tower, so no seam of sky shows between
            // them.
            painter.Rect({x, 0}, size + Vec2{1, 0})
                .Rect({x + size.x * 0.25f, 0}, {size.x * 0.5f, size.y + rng.Range(0.0f, 16.0f)});
            if (rng.Chance(0.3f)) painter.Rect({x + size.x / 2, 0}, {2, size.y + 44});
            painter.Fill(color);
            for (float y = 10; y < size.y - 12; y += 13) {
                for (float across = 7; across < size.x - 10; across += 10) {
                    if (rng.Chance(lit_share))
                        painter.Rect({x + across, y}, {4, 6}).Fill(kSunlight.WithAlpha(rng.Range(0.35f, 0.95f)));
                }
            }
            x += size.x;
        }
        painter.Restore();
    }
}

void PaintRoad(Painter& painter) {
    const float depth = kStreetSize.y - kHorizon;
    const auto fading = [depth](Color far, Color near) { return Paint::Linear({}, {0, depth}, {{0, far}, {1, near}}); };
    // A strip along the road between two offsets, as they are at the bottom edge, and two shares of the way there.
    const auto strip = [&](float left, float right, float from = 0, float to = 1) -> Painter& {
        // Scaling both coordinates by the share keeps each edge on a line through the vanishing
        // point. With `from` at 0 the upper two corners meet there, and the strip is a triangle.
        return painter.Polygon(
            {Vec2{left, depth} * from, Vec2{right, depth} * from, Vec2{right, depth} * to, Vec2{left, depth} * to});
    };
    painter.Save().Translate(kVanishing);
    painter.Rect({-kStreetSize.x / 2, 0}, {kStreetSize.x, depth}).Fill(fading(Color::Hex(0x1d1230), theme::kInk));
    strip(-1150, 1150)
        .Fill(Paint::Linear({}, {0, depth},
                            {{0, Color::Hex(0xd9623f)}, {0.22f, Color::Hex(0x4a2240)}, {1, Color::Hex(0x0e0e19)}}));
    for (const float side : {-1.0f, 1.0f}) {
        strip(side * 1100, side * 1150).Fill(fading(kSunlight, theme::kAccentDeep));
        // Each dash ends at 0.62 of the end before and starts at 0.78 of its own: 0.78 to 1, then
        // about 0.48 to 0.62. Dashes and gaps shrink with distance in this way, and the loop stops
        // after eight.
        for (float to = 1; to > 0.03f; to *= 0.62f)
            strip(side * 400, side * 422, to * 0.78f, to).Fill(kSunlight.WithAlpha(0.4f));
    }
    // Captions stand along the bottom edge.
    painter.Rect({-kStreetSize.x / 2, 0}, {kStreetSize.x, depth})
        .Fill(Paint::Linear({}, {0, depth}, {{0.5f, theme::kInk.WithAlpha(0)}, {0.85f, theme::kInk.WithAlpha(0.9f)}}));
    painter.Restore();
}

Sprite SunsetStreet() {
    static const Sprite sprite = PaintSprite("sunset_street", kStreetSize.x, kStreetSize.y, [](Painter& painter) {
        // A fixed seed gives the same skyline each time. The ranks share the generator, so one
        // more draw in an early rank changes the later ones.
        Rng rng(41);
        PaintSky(painter);
        PaintTowers(painter, rng, 60, 190, Color::Hex(0x7a2a55), 0);
        PaintTowers(painter, rng, 150, 240, Color::Hex(0x421c48), 0.06f);
        PaintTowers(painter, rng, 290, 330, Color::Hex(0x1a1230), 0.17f);
        PaintRoad(painter);
    });
    return sprite;
}

void PaintLogo(Painter& painter) {
    constexpr float kBaseline = 236;
    constexpr float kJoin = 604;
    const auto word = [&](const char* text, float anchor_x, float width, const Paint& paint, Vec2 offset = {}) {
        const Lettering lettering{.size = 290, .anchor = {anchor_x, 1}, .max_width = width, .italic = true};
        const Vec2 at = Vec2{kJoin + (anchor_x > 0 ? -4 : 4), kBaseline} + offset;
        painter.TextOutline(text, at, lettering).Stroke(paint, 9, Painter::Ends::kSquare);
        painter.TextOutline(text, at, lettering).Fill(paint);
    };
    const auto name = [&](const Paint& side, const Paint& street, Vec2 offset = {}) {
        word("SIDE", 1, 520, side, offset);
        word("STREET", 0, 880, street, offset);
    };
    name(theme::kInk.WithAlpha(0.8f), theme::kInk.WithAlpha(0.8f), {6, 14});
    // Just the faint shadow is to be soft, so this has to come before the crisp layers.
    painter.Blur(9);
    name(theme::kInk, theme::kInk, {5, 8});
    name(Paint::Linear({0, 60}, {0, kBaseline}, {{0.4f, kWhite}, {1, Color::Hex(0xc5cbe0)}}),
         Paint::Linear({0, 40}, {0, kBaseline}, {{0, theme::kGold}, {0.5f, theme::kAccent}, {1, theme::kAccentDeep}}));

    // A road under the name, which runs out into a chequered flag.
    const auto slanted = [&](float x, float y, float width, float height) -> Painter& {
        const auto at = [](float px, float py) { return Vec2{px - (py - 270) * theme::kSlant, py}; };
        return painter.Polygon({at(x, y), at(x + width, y), at(x + width, y + height), at(x, y + height)});
    };
    slanted(60, 274, 1170, 48)
        .Fill(Paint::Linear({60, 0}, {1230, 0},
                            {{0, theme::kAccentDeep.WithAlpha(0)}, {0.35f, theme::kAccentDeep}, {1, theme::kAccent}}));
    for (float x = 200; x < 1160; x += 130) slanted(x, 294, 76, 8).Fill(kWhite.WithAlpha(Clamp01(x / 600)));
    // Every second column drops by 24, so the squares make a check of two rows, 48 high like the
    // road.
    for (int column = 0; column < 9; ++column)
        slanted(1242 + column * 24.0f, 274 + column % 2 * 24.0f, 24, 24).Fill(kWhite);
}

} // namespace

Sprite Logo() {
    static const Sprite sprite = PaintSprite("logo", 1560, 390, PaintLogo);
    return sprite;
}

void AddSunsetStreet(Node& parent) {
    // Anchored from bottom to top, it takes its height from the parent and adds 0 to it, while the
    // width stays at 1720 about the centre.
    const Place full_height{kBottom, kTop, kCenter, {}, {kStreetSize.x, 0}};
    AddShape(parent, "street", full_height, kWhite).sprite = SunsetStreet();
}

Node& AddParkedCar(Node& parent, Sprite car, const Place& place) {
    Node& node = AddRect(parent, "car", place);
    // Worked out from `place.size`, so the place has to state its size outright and not stretch
    // with its parent. For 560 by 280 the shadow is 700 by about 174, centred 70 below the middle.
    const Place under = At(kCenter, place.size * Vec2{0, -0.25f}, place.size * Vec2{1.25f, 0.62f});
    // Two layers of the same glow make a darker shadow, and they go in before the picture so as to
    // lie under it.
    for (int layer = 0; layer < 2; ++layer) AddShape(node, "shadow", under, kBlack).sprite = goods::Glow();
    AddPicture(node, "picture", Fill(), std::move(car));
    return node;
}

} // namespace sidestreet::content

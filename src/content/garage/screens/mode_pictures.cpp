/*
 * Paints the two card backdrops: a skyline at sunset, and a lit lot at night with tyre marks and
 * smoke. Each is painted back to front: the sky covers the whole picture, the towers stand on the
 * horizon and the ground then covers what lies below it, so the order of calls matters. The random
 * numbers start from a fixed seed, which keeps each picture the same from run to run.
 */
#include "content/garage/screens/mode_pictures.h"

#include "content/art/painter.h"
#include "content/art/theme.h"
#include "engine/core/random.h"

namespace sidestreet::content {
namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 390;
constexpr float kHorizon = 230;

// Draws towers from left to right, starting at -10 so that the picture's edge cuts into the first.
// Since y grows downwards, a tallest of 165 puts the roofs between y 65 and y 180.5.
void Towers(Painter& p, Rng& rng, float tallest, Color color, float lit_share) {
    for (float x = -10; x < kWidth;) {
        const float width = rng.Range(30.0f, 62.0f);
        const float top = kHorizon - tallest * rng.Range(0.3f, 1.0f);
        p.Rect({x, top}, {width, kHorizon - top + 1}).Fill(color);
        for (float y = top + 8; y < kHorizon - 8; y += 12) {
            // The bound leaves more than 5 of wall after the last pane: on a tower 40 wide, panes
            // start at 6, 16 and 26.
            for (float pane = x + 6; pane < x + width - 9; pane += 10) {
                if (rng.Chance(lit_share)) p.Rect({pane, y}, {4, 6}).Fill(theme::kGold.WithAlpha(0.85f));
            }
        }
        x += width + rng.Range(0.0f, 12.0f);
    }
}

void Sky(Painter& p, Color high, Color middle, Color low) {
    p.Rect({}, p.size()).Fill(Paint::Linear({}, {0, kHorizon}, {{0, high}, {0.55f, middle}, {1, low}}));
}

void Ground(Painter& p, Color far) {
    p.Rect({0, kHorizon}, p.size()).Fill(Paint::Linear({0, kHorizon}, {0, kHeight}, {{0, far}, {1, theme::kInk}}));
}

void Glow(Painter& p, Vec2 center, float radius, Color color) {
    p.Circle(center, radius).Fill(Paint::Radial(center, radius, {{0, color}, {1, color.WithAlpha(0)}}));
}

void PaintSkyline(Painter& p) {
    Rng rng(7);
    constexpr Vec2 kSun{430, 110};
    Sky(p, Color::Hex(0x4a2a7a), Color::Hex(0xf0596a), Color::Hex(0xffc060));
    Glow(p, kSun, 190, theme::kGold.WithAlpha(0.7f));
    p.Circle(kSun, 50).Fill(Color::Hex(0xfff0c0));
    Towers(p, rng, 165, Color::Hex(0x9a4470, 0.8f), 0);
    Towers(p, rng, 125, Color::Hex(0x2c1c48), 0.3f);
    Ground(p, Color::Hex(0x6a3c58));
}

void PaintDriftLot(Painter& p) {
    Rng rng(11);
    Sky(p, Color::Hex(0x0c1238), Color::Hex(0x1c4a8c), Color::Hex(0x38b8d8));
    Towers(p, rng, 70, Color::Hex(0x101c40), 0.2f);
    Ground(p, Color::Hex(0x28486c));
    for (const float x : {90.0f, 510.0f}) {
        p.Line({x, kHorizon}, {x, 56}).Stroke(theme::kInk, 4);
        Glow(p, {x, 52}, 95, kWhite.WithAlpha(0.55f));
        p.Rect({x - 20, 45}, {40, 13}, 3).Fill(kWhite);
    }
    for (const float shift : {0.0f, 26.0f}) {
        // The two marks begin 6.5 apart near the horizon and end 26 apart in front, which gives
        // them depth.
        p.MoveTo({330, 236 + shift / 4}).CurveTo({-40 + shift, 240}, {-70 + shift, 340 - shift}, {220, 350 - shift});
        p.Stroke(theme::kAccent.WithAlpha(0.8f), 7);
    }
    // Tyre smoke, rolling away behind the car.
    for (int puff = 0; puff < 46; ++puff) {
        const float away = rng.Range(0.0f, 1.0f);
        // Puffs rise, spread and grow with distance: at 0.5 the centre is at x 125, between y 205
        // and 270, with a radius of 56.
        Glow(p, {260 - 270 * away, 270 - rng.Range(0.0f, 130.0f) * away}, 34 + 44 * away, kWhite.WithAlpha(0.3f));
    }
}

} // namespace

Sprite SkylinePicture() {
    // Painted on the first call and kept, so later calls only return the stored sprite.
    static const Sprite picture = PaintSprite("skyline", kWidth, kHeight, PaintSkyline);
    return picture;
}

Sprite DriftLotPicture() {
    static const Sprite picture = PaintSprite("drift lot", kWidth, kHeight, PaintDriftLot);
    return picture;
}

} // namespace sidestreet::content

/*
 * Draws repeating patterns in white over the 200-unit square. Many go through a grid helper that
 * gathers one shape per cell and fills them together, while others repeat shapes along an axis or
 * round the origin. Random ones use a fixed seed, so that a pattern looks the same whenever it is
 * painted. Several start or end outside the square and rely on the sprite's clip.
 */
#include "content/art/vinyls/designs.h"
#include "engine/core/random.h"

namespace sidestreet::content::vinyls {
namespace {

/// Adds a shape for each cell of a square grid, by its middle, and fills them all.
void Grid(Painter& p, int cells, const std::function<void(Vec2 middle, int column, int row)>& add) {
    // Goes row by row. With 8 cells of 25 units, i = 9 is column 1, row 1, and its middle is 1.5 *
    // 25 - 100 = -62.5 each way.
    for (int i = 0; i < cells * cells; ++i)
        add((Vec2{i % cells, i / cells} + 0.5f) * (200.0f / cells) - 100.0f, i % cells, i / cells);
    p.Fill(kWhite);
}

void Chequers(Painter& p) {
    Grid(p, 8, [&](Vec2 at, int column, int row) {
        if ((column + row) % 2 == 0) p.Rect(at - 12.5f, Vec2{25});
    });
}

void FadingChequers(Painter& p) {
    Grid(p, 12, [&](Vec2 at, int column, int row) {
        // Shrinks from a full cell, 16.7, to about 4 in the last column. Rows 3 to 8 make a band
        // from y = -50 to 50.
        const float size = 16.7f - column * 1.15f;
        if ((column + row) % 2 == 0 && row >= 3 && row < 9) p.Rect(at - size / 2, Vec2{size});
    });
}

void Halftone(Painter& p) {
    // The largest dot, 8.8, is just under half a cell of 18.2, so neighbours never touch.
    Grid(p, 11, [&](Vec2 at, int column, int) { p.Circle(at, 8.8f - column * 0.72f); });
}

void RacingStripes(Painter& p) {
    Mirrored(p, [&] { p.Rect({7, -100}, {46, 200}).Rect({60, -100}, {7, 200}).Fill(kWhite); });
}

void Hazard(Painter& p) {
    // Starts at -160 because the stripes lean 60 to the right; the first one only covers the top
    // left corner.
    for (float x = -160; x < 100; x += 50) p.Polygon({{x + 60, -35}, {x + 85, -35}, {x + 25, 35}, {x, 35}});
    p.Fill(kWhite);
}

void Strobe(Painter& p) {
    // x must advance before the width shrinks, as the step is this bar's width plus a gap of 9.
    // Eight bars result, the last ending near 96.
    for (float x = -100, width = 34; width > 2; x += width + 9, width *= 0.7f)
        p.Polygon({{x + 26, -36}, {x + 26 + width, -36}, {x + width, 36}, {x, 36}});
    p.Fill(kWhite);
}

void Honeycomb(Painter& p) {
    for (int row = -3; row <= 3; ++row) {
        // Each row away from the middle starts 14 further in, half a cell, which staggers the
        // rows: seven cells in the middle, four at the top and bottom. 24.3 is about 28 * sin 60,
        // the row spacing of a hexagon grid.
        for (float x = -84 + std::abs(row) * 14.0f; x <= 85 - std::abs(row) * 14.0f; x += 28)
            RegularPolygon(p, {x, row * 24.3f}, 6, 14.5f - (x + 84) / 22);
    }
    p.Fill(kWhite);
}

void Zigzag(Painter& p) {
    for (const float y : {-66.0f, -22.0f, 22.0f, 66.0f}) {
        for (int i = 0; i <= 10; ++i) {
            // Runs from -125 to 125, so that the line's ends are clipped out of sight.
            const Vec2 point{-125 + i * 25.0f, y + (i % 2 ? -14 : 14)};
            i == 0 ? p.MoveTo(point) : p.LineTo(point);
        }
    }
    p.Stroke(kWhite, 14, Painter::Ends::kSquare);
}

void Waves(Painter& p) {
    for (const float y : {-60.0f, -20.0f, 20.0f, 60.0f}) {
        p.MoveTo({-150, y});
        // Each curve leaves and arrives along the same slope, so the three joined pieces show no
        // kinks.
        for (const float x : {-150.0f, -50.0f, 50.0f}) p.CurveTo({x + 40, y - 50}, {x + 60, y + 50}, {x + 100, y});
    }
    p.Stroke(kWhite, 14);
}

void Tiger(Painter& p) {
    Rng rng{4};
    for (float x = -84; x < 90; x += 24)
        Sliver(p, {x + 10, rng.Range(-100.0f, -50.0f)}, {x - 10, rng.Range(50.0f, 100.0f)}, rng.Range(3.0f, 9.0f),
               rng.Range(9.0f, 17.0f));
    p.Fill(kWhite);
}

void Camouflage(Painter& p) {
    Rng rng{9};
    for (int blotch = 0; blotch < 12; ++blotch) {
        // Three columns by four rows of starting points, for example blotch 4 at (0, -23). A wide
        // stroke over a short random line makes each blob.
        Vec2 at{-62 + blotch % 3 * 62.0f, -70 + blotch / 3 * 47.0f};
        p.MoveTo(at - Vec2{14, rng.Range(-12.0f, 12.0f)});
        for (const float x : {-4.0f, 6.0f, 18.0f})
            p.LineTo(at + Vec2{x + rng.Range(-8.0f, 8.0f), rng.Range(-15.0f, 15.0f)});
        p.Stroke(kWhite, rng.Range(15.0f, 25.0f));
    }
}

void Pixels(Painter& p) {
    Rng rng{2};
    Grid(p, 16, [&](Vec2 at, int column, int) {
        // The chance falls from 1.05, always drawn, in column 0 to 0.05 in column 15.
        if (rng.Chance(1.05f - column / 15.0f)) p.Rect(at - 6.25f, Vec2{12.5f});
    });
}

void Shards(Painter& p) {
    Rng rng{6};
    Grid(p, 5, [&](Vec2 at, int, int) {
        const auto near = [&](Vec2 corner) {
            return at + corner + Vec2{rng.Range(-9.0f, 9.0f), rng.Range(-6.0f, 6.0f)};
        };
        p.Polygon({near({-14, 14}), near({rng.Range(-14.0f, 14.0f), -15}), near({16, 8})});
    });
}

void SpeedLines(Painter& p) {
    Rng rng{8};
    for (float y = -60; y <= 60; y += 15) {
        const float start = rng.Range(-100.0f, -60.0f);
        // A blunt left end that narrows to a point on the right.
        p.Polygon({{start + 4, y - 5}, {rng.Range(20.0f, 100.0f), y}, {start, y + 5}});
    }
    p.Fill(kWhite);
}

void Rays(Painter& p) {
    // The wedges begin 14 out from the origin, leaving a small clear centre.
    Around(p, 14, [&] { p.Polygon({{0, -14}, {-12, -99}, {12, -99}}); });
    p.Fill(kWhite);
}

void Tread(Painter& p) {
    Mirrored(p, [&] {
        for (float y = -100; y < 80; y += 25) {
            p.Polygon({{3, y}, {24, y + 12}, {24, y + 28}, {3, y + 16}});
            // This fill covers both blocks of the row, since the first only added to the path.
            p.Polygon({{30, y + 13}, {52, y + 8}, {52, y + 24}, {30, y + 29}}).Fill(kWhite);
        }
    });
}

void Stars(Painter& p) {
    Grid(p, 5, [&](Vec2 at, int column, int row) {
        // Big stars are about 38 wide in cells of 40, so they keep clear of each other.
        const float radius = (column + row) % 2 ? 9 : 20;
        RegularPolygon(p, at, 5, radius, radius * 0.4f);
    });
}

void Fade(Painter& p) {
    // Fades to white with no alpha rather than to another colour, so the tint stays even.
    p.Rect({-100, -100}, {200, 200}).Fill(Paint::Linear({-100, 0}, {100, 0}, {{0, kWhite}, {1, kWhite.WithAlpha(0)}}));
}

// Listed in saved index order, which is not the order of the functions above.
constexpr Design kPatterns[] = {
    {"Chequers", Chequers},
    {"Racing Stripes", RacingStripes},
    {"Fading Chequers", FadingChequers},
    {"Halftone", Halftone},
    {"Hazard", Hazard},
    {"Strobe", Strobe},
    {"Honeycomb", Honeycomb},
    {"Zigzag", Zigzag},
    {"Waves", Waves},
    {"Tiger", Tiger},
    {"Camouflage", Camouflage},
    {"Pixels", Pixels},
    {"Shards", Shards},
    {"Speed Lines", SpeedLines},
    {"Rays", Rays},
    {"Tread", Tread},
    {"Stars", Stars},
    {"Fade", Fade},
};

} // namespace

std::span<const Design> Patterns() {
    return kPatterns;
}

} // namespace sidestreet::content::vinyls

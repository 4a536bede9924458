#include "content/city/textures/facades.h"

#include "content/city/textures/glow_painter.h"
#include "engine/core/random.h"

// Every bay is painted in a square of 128 units, whatever its share of the texture.
namespace sidestreet::content::city {
namespace {

constexpr int kTextureSize = 512;
constexpr Vec2 kBay{128, 128};
constexpr Color kPlaster = Color::Hex(0xF0ECE4);
constexpr Color kIron = Color::Hex(0x23252C);
constexpr Color kLamplight[] = {Color::Hex(0xFFD98A), Color::Hex(0xFFC56B), Color::Hex(0xFFE9B8), Color::Hex(0xF5B061)};

void Pane(GlowPainter& p, Rng& rng, Vec2 corner, Vec2 size, float lit_chance, Color glass = Color::Hex(0x55708F)) {
    const float bottom = corner.y + size.y;
    if (rng.Chance(lit_chance)) {
        const Color light = rng.Pick(kLamplight);
        p.Box(corner, size, Fade(corner.y, bottom, light, light * Color{0.92f, 0.74f, 0.55f}));
        p.Box(corner, {size.x * rng.Range(0.1f, 0.3f), size.y}, Color::Hex(0xB4622C, 0.35f));
        p.Shine(corner, size);
    } else {
        const Color tone = glass.Shaded(rng.Range(0.8f, 1.15f));
        p.Box(corner, size, Fade(corner.y, bottom, tone, tone.Shaded(0.5f)));
        if (rng.Chance(0.3f)) p.Box(corner, {size.x, size.y * rng.Range(0.2f, 0.6f)}, kPlaster.WithAlpha(0.35f));
    }
    p.Box(corner, {size.x, 5}, Shadow(0.4f));
}

void Sash(GlowPainter& p, Rng& rng, Vec2 corner, Vec2 size) {
    p.Box(corner - 4.0f, size + 8.0f, kWhite);
    Pane(p, rng, corner, size, 0.24f);
    p.Box({corner.x + size.x / 2 - 1.5f, corner.y}, {3, size.y}, kPlaster);
    p.Box({corner.x, corner.y + size.y * 0.4f}, {size.x, 3}, kPlaster);
    p.Box({corner.x - 8, corner.y + size.y + 3}, {size.x + 16, 5}, kWhite);
    p.Box({corner.x - 7, corner.y + size.y + 8}, {size.x + 14, 9},
          Fade(corner.y + size.y + 8, corner.y + size.y + 17, Shadow(0.4f), Shadow(0)));
}

void Railing(GlowPainter& p, Vec2 corner, Vec2 size, Color color) {
    for (float x = 0; x <= size.x; x += size.x / 10) p.paint.Rect({corner.x + x - 1, corner.y}, {2, size.y});
    p.paint.Rect(corner, {size.x, 3}).Fill(color);
}

void Courses(GlowPainter& p, Rng& rng, Color color, Color joints, Vec2 unit, float variety) {
    p.Box({}, kBay, joints);
    for (int row = 0; row * unit.y < kBay.y; ++row) {
        for (float x = row % 2 == 0 ? 0 : -unit.x / 2; x < kBay.x; x += unit.x) {
            p.Box({x, row * unit.y}, unit - 1.0f, color.Shaded(1 + rng.Range(-variety, variety)));
        }
    }
}

void CurtainWall(GlowPainter& p, Rng& rng, float lit) {
    p.Box({}, kBay, Color::Hex(0x7F9DB8));
    const Color glass = Color::Hex(0xB4D4EE).Shaded(rng.Range(0.86f, 1.0f));
    p.Box({0, 0}, {128, 96}, Fade(0, 96, glass, glass.Shaded(0.78f)));
    p.Shine({}, kBay, 0.3f);
    if (rng.Chance(lit)) Pane(p, rng, {0, 6}, {128, 90}, 1);
    p.paint.Rect({0, 0}, {5, 128}).Rect({62, 0}, {3, 128}).Rect({0, 94}, {128, 4}).Rect({0, 124}, {128, 4});
    p.paint.Fill(Color::Hex(0x3B4C60));
}

void Ribbon(GlowPainter& p, Rng& rng, float lit) {
    p.Box({}, kBay, kPlaster);
    Pane(p, rng, {0, 18}, {128, 70}, lit, Color::Hex(0x4C7396));
    p.paint.Rect({0, 18}, {4, 70}).Rect({64, 18}, {4, 70}).Fill(kIron);
    p.Box({0, 88}, {128, 5}, Shadow(0.2f));
}

void Piers(GlowPainter& p, Rng& rng, float lit) {
    p.Box({}, kBay, kPlaster);
    p.Box({24, 0}, {80, 128}, Color::Hex(0x7A736E));
    p.paint.Rect({32, 96}, {64, 22}).Stroke(Shadow(0.3f), 3);
    Pane(p, rng, {26, 8}, {76, 80}, lit);
    p.Box({61, 0}, {6, 128}, kPlaster.Shaded(0.85f));
    p.Box({24, 0}, {5, 128}, Shadow(0.35f));
}

void Brick(GlowPainter& p, Rng& rng, float) {
    Courses(p, rng, Color::Hex(0xB2604A), Color::Hex(0xA58472), {16, 6.4f}, 0.11f);
    p.Box({32, 12}, {64, 10}, Color::Hex(0xE2D5BE));
    Sash(p, rng, {40, 26}, {48, 72});
}

void Stucco(GlowPainter& p, Rng& rng, float) {
    p.Box({}, kBay, kPlaster);
    p.Box({0, 122}, {128, 3}, kWhite);
    p.Box({0, 125}, {128, 3}, Shadow(0.16f));
    Sash(p, rng, {44, 26}, {40, 70});
    for (const float x : {20.0f, 89.0f}) {
        p.Box({x, 23}, {19, 76}, Color::Hex(0x4F8078));
        for (float y = 28; y < 96; y += 6) p.paint.Rect({x + 3, y}, {13, 2});
        p.paint.Fill(Shadow(0.3f));
    }
    if (!rng.Chance(0.4f)) return;
    p.Box({40, 96}, {48, 9}, Color::Hex(0x8A5236));
    for (float x = 42; x < 88; x += 4) {
        p.paint.Circle({x, rng.Range(88.0f, 96.0f)}, 4).Fill(Color::Hex(rng.Chance(0.45f) ? 0xF0506A : 0x4F8B3C));
    }
}

void Ashlar(GlowPainter& p, Rng& rng, float) {
    Courses(p, rng, kPlaster.Shaded(0.96f), kPlaster.Shaded(0.78f), {42.67f, 16}, 0.03f);
    p.paint.Polygon({{32, 20}, {64, 5}, {96, 20}}).Fill(kWhite);
    p.Box({34, 20}, {60, 4}, Shadow(0.35f));
    Sash(p, rng, {42, 28}, {44, 82});
    Railing(p, {30, 88}, {68, 26}, kIron);
}

void Balconies(GlowPainter& p, Rng& rng, float lit) {
    p.Box({}, kBay, kWhite);
    p.Box({7, 8}, {114, 104}, kPlaster.Shaded(0.8f));
    Pane(p, rng, {22, 20}, {84, 92}, lit, Color::Hex(0x4F8CA8));
    p.Box({62, 20}, {4, 92}, kWhite);
    p.Box({7, 8}, {114, 34}, Fade(8, 42, Shadow(0.5f), Shadow(0)));
    p.Box({7, 78}, {114, 34}, Color::Hex(0xA8E6EA, 0.6f));
    p.Box({4, 75}, {120, 4}, kWhite);
}

void Seaside(GlowPainter& p, Rng& rng, float lit) {
    p.Box({}, kBay, kPlaster);
    for (float y = 52; y < 80; y += 11) p.Box({0, y}, {128, 4}, Color::Hex(0x7FC4C4));
    p.Box({22, 32}, {84, 62}, kWhite);
    Pane(p, rng, {26, 36}, {76, 54}, lit, Color::Hex(0x4F8CA8));
    p.paint.Rect({50, 36}, {3, 54}).Rect({76, 36}, {3, 54}).Rect({10, 22}, {108, 8}).Fill(kWhite);
    p.Box({12, 30}, {104, 16}, Fade(30, 46, Shadow(0.42f), Shadow(0)));
}

void Sheeting(GlowPainter& p, Rng& rng, float) {
    p.Box({}, kBay, Color::Grey(0.88f));
    for (float x = 0; x < 128; x += 32) p.Box({x, 0}, {32, 128}, Shadow(rng.Range(0.0f, 0.08f)));
    for (float x = 0; x < 128; x += 8) p.paint.Rect({x, 0}, {3, 128});
    p.paint.Rect({0, 125}, {128, 3}).Fill(Shadow(0.2f));
    p.Box({rng.Range(0.0f, 110.0f), 0}, {rng.Range(5.0f, 16.0f), 80}, Fade(0, 80, Color::Hex(0x8A4A24, 0.35f), kClear));
    if (!rng.Chance(0.5f)) return;
    p.Box({12, 26}, {104, 34}, kIron);
    const float lit = rng.Chance(0.4f) ? 1 : 0;
    for (float x = 15; x < 110; x += 25) Pane(p, rng, {x, 29}, {23, 28}, lit);
}

void Warehouse(GlowPainter& p, Rng& rng, float lit) {
    Courses(p, rng, Color::Hex(0x96604A), Color::Hex(0x7E6A5E), {12.8f, 5.33f}, 0.13f);
    p.Box({0, 0}, {12, 128}, Shadow(0.2f));
    p.paint.Ellipse({70, 32}, {42, 16}).Fill(Color::Hex(0x6E4132));
    Pane(p, rng, {34, 32}, {72, 68}, lit);
    for (float x = 34; x <= 106; x += 18) p.paint.Rect({x - 1, 32}, {2.5f, 68});
    for (float y = 32; y <= 100; y += 17) p.paint.Rect({34, y - 1}, {72, 2.5f});
    p.paint.Fill(kIron);
    p.Box({28, 101}, {84, 6}, Color::Hex(0xC9BDA8));
}

/// What the weather leaves on a wall: soot gathered at the foot of the storey, and streaks where rain runs off the
/// sills.
void Weather(GlowPainter& p, Rng& rng) {
    p.Box({0, 92}, {128, 36}, Fade(92, 128, kClear, Shadow(0.1f)));
    for (int streaks = rng.Range(0, 4); streaks > 0; --streaks) {
        const float top = rng.Range(96.0f, 108.0f);
        p.Box({rng.Range(8.0f, 116.0f), top}, {rng.Range(2.0f, 6.0f), 128 - top},
              Fade(top, 128, Shadow(rng.Range(0.08f, 0.16f)), kClear));
    }
}

struct FacadeStyle {
    FacadeGrid grid;
    void (*paint_bay)(GlowPainter&, Rng&, float lit_chance);
    FacadeRelief relief; // matched to what `paint_bay` draws
};

// In the order of `Facade`.
constexpr FacadeStyle kStyles[kFacadeCount] = {
    {{8, 3.6f, 3.8f}, CurtainWall, {0.05f, 0.4f, 0, 0.25f, 0.16f}}, // glass fins, and the spandrel panels
    {{8, 3.6f, 3.7f}, Ribbon, {0, 0, 0, 0.31f, 0.35f}},             // bands of wall between the windows
    {{8, 3.2f, 3.7f}, Piers, {0.37f, 0.55f, 0, 0.24f, 0.2f}},
    {{4, 3.0f, 3.2f}, Brick, {0.32f, 0.26f, 0.17f, 0.045f, 0.16f}}, // window reveals and stone sills
    {{4, 3.2f, 3.2f}, Stucco, {0.3f, 0.2f, 0.19f, 0.04f, 0.16f}},
    {{4, 3.1f, 3.5f}, Ashlar, {0.4f, 0.26f, 0.08f, 0.04f, 0.18f}},
    {{4, 4.0f, 3.2f}, Balconies, {0.11f, 0.3f, 0.06f, 0.07f, 1.1f}}, // balcony slabs and the walls between them
    {{4, 3.6f, 3.2f}, Seaside, {0, 0, 0.76f, 0.065f, 0.6f}},         // a brow over every window
    {{4, 5.0f, 4.4f}, Sheeting, {}},
    {{4, 4.4f, 4.0f}, Warehouse, {0.4f, 0.3f, 0.16f, 0.05f, 0.14f}}, // brick pilasters and sills
};

} // namespace

FacadeGrid GridOf(Facade facade) {
    return kStyles[static_cast<int>(facade)].grid;
}

FacadeRelief ReliefOf(Facade facade) {
    return kStyles[static_cast<int>(facade)].relief;
}

TextureRef PaintFacade(Facade facade) {
    return GlowingTexture(kTextureSize, kTextureSize, true, [facade](GlowPainter& p) {
        const FacadeStyle& style = kStyles[static_cast<int>(facade)];
        Rng rng(40 + static_cast<int>(facade));
        Rng weather(90 + static_cast<int>(facade));
        const bool weathers = facade != Facade::CurtainWall && facade != Facade::Sheeting; // glass, and its own rust
        const float cell = static_cast<float>(kTextureSize / style.grid.cells);
        for (int row = 0; row < style.grid.cells; ++row) {
            const float lit_chance = row % 3 == 1 ? 0.4f : 0.08f; // people work late a floor at a time
            for (int column = 0; column < style.grid.cells; ++column) {
                p.Cell(Vec2{column, row} * cell, kBay, cell / kBay.x, [&] {
                    style.paint_bay(p, rng, lit_chance);
                    if (weathers) Weather(p, weather);
                });
            }
        }
    });
}

} // namespace sidestreet::content::city

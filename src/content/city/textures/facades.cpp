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

/// Where a bay lies on the sheet, so that what runs across the whole wall, the patches of a render or the darker and
/// lighter runs of brick, carries on from one bay into the next and round the repeat. These are broad, a metre or more
/// across, as finer grain is lost in the smaller levels of the texture before a driver is close enough to see it.
struct Sheet {
    Vec2 corner;                     // of the bay, in texels
    float scale;                     // texels to a unit of the bay
    const std::vector<float>* field; // kTextureSize squared, from -1 to 1, tiling
    const Bitmap* patches;           // the field as light and dark washes

    /// The field at a point of the bay.
    float At(Vec2 point) const {
        const Vec2 texel = corner + point * scale;
        const int x = (static_cast<int>(texel.x) % kTextureSize + kTextureSize) % kTextureSize;
        const int y = (static_cast<int>(texel.y) % kTextureSize + kTextureSize) % kTextureSize;
        return (*field)[static_cast<size_t>(y) * kTextureSize + x];
    }
    /// Lays the washes over the whole bay.
    void Wash(GlowPainter& p) const { p.paint.Picture(*patches, -corner / scale, Vec2{kTextureSize} / scale); }
};

/// Smooth noise that tiles over the sheet: a few lattices, from blotches of a third of it to ones of a bay's width.
std::vector<float> Field(int seed) {
    Rng rng(seed);
    std::vector<float> values(kTextureSize * kTextureSize);
    for (const auto& [cells, strength] : {std::pair{3, 0.5f}, {6, 0.35f}, {16, 0.25f}}) {
        std::vector<float> lattice(cells * cells);
        for (float& value : lattice) value = rng.Range(-strength, strength);
        const auto at = [&, n = cells](int x, int y) { return lattice[y % n * n + x % n]; };
        const float span = static_cast<float>(kTextureSize) / static_cast<float>(cells);
        for (int i = 0; i < kTextureSize * kTextureSize; ++i) {
            const Vec2 cell = Vec2{i % kTextureSize, i / kTextureSize} / span;
            const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
            const Vec2 t = glm::smoothstep(0.0f, 1.0f, cell - Vec2{x, y});
            values[i] += Lerp(Lerp(at(x, y), at(x + 1, y), t.x), Lerp(at(x, y + 1), at(x + 1, y + 1), t.x), t.y);
        }
    }
    return values;
}

/// The field as washes of lime, lighter where it rises and stained where it falls.
Bitmap Patches(const std::vector<float>& field, float strength) {
    Bitmap bitmap = Bitmap::Blank(kTextureSize, kTextureSize);
    for (int i = 0; i < kTextureSize * kTextureSize; ++i) {
        const float value = field[i];
        const Color color = value > 0 ? Color{1, 0.99f, 0.95f, 1} : Color{0.42f, 0.36f, 0.3f, 1};
        std::uint8_t* pixel = &bitmap.rgba[static_cast<size_t>(i) * 4];
        pixel[0] = static_cast<std::uint8_t>(color.r * 255);
        pixel[1] = static_cast<std::uint8_t>(color.g * 255);
        pixel[2] = static_cast<std::uint8_t>(color.b * 255);
        pixel[3] = static_cast<std::uint8_t>(Clamp01(std::abs(value) * strength) * 255);
    }
    return bitmap;
}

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

/// Courses of bricks or stones, each a little lighter or darker than the next, in runs that follow the sheet's field,
/// with now and then one burnt darker.
void Courses(GlowPainter& p, Rng& rng, const Sheet& sheet, Color color, Color joints, Vec2 unit, float variety,
             float drift, float joint = 1) {
    p.Box({}, kBay, joints);
    for (int row = 0; row * unit.y < kBay.y; ++row) {
        for (float x = row % 2 == 0 ? 0 : -unit.x / 2; x < kBay.x; x += unit.x) {
            const Vec2 corner{x, row * unit.y};
            const float burnt = rng.Chance(0.07f) ? -0.22f : 0;
            const float shade = 1 + rng.Range(-variety, variety) + drift * sheet.At(corner + unit / 2.0f) + burnt;
            p.Box(corner, unit - joint, color.Shaded(shade));
        }
    }
}

void CurtainWall(GlowPainter& p, Rng& rng, float lit, const Sheet&) {
    p.Box({}, kBay, Color::Hex(0x7F9DB8));
    const Color glass = Color::Hex(0xB4D4EE).Shaded(rng.Range(0.86f, 1.0f));
    p.Box({0, 0}, {128, 96}, Fade(0, 96, glass, glass.Shaded(0.78f)));
    p.Shine({}, kBay, 0.3f);
    if (rng.Chance(lit)) Pane(p, rng, {0, 6}, {128, 90}, 1);
    p.paint.Rect({0, 0}, {5, 128}).Rect({62, 0}, {3, 128}).Rect({0, 94}, {128, 4}).Rect({0, 124}, {128, 4});
    p.paint.Fill(Color::Hex(0x3B4C60));
}

void Ribbon(GlowPainter& p, Rng& rng, float lit, const Sheet& sheet) {
    p.Box({}, kBay, kPlaster);
    sheet.Wash(p);
    for (const float x : {0.0f, 64.0f}) p.Box({x, 0}, {1.5f, 128}, Shadow(0.16f)); // the joints of precast panels
    Pane(p, rng, {0, 18}, {128, 70}, lit, Color::Hex(0x4C7396));
    p.paint.Rect({0, 18}, {4, 70}).Rect({64, 18}, {4, 70}).Fill(kIron);
    p.Box({0, 88}, {128, 5}, Shadow(0.2f));
}

void Piers(GlowPainter& p, Rng& rng, float lit, const Sheet& sheet) {
    p.Box({}, kBay, kPlaster);
    for (float y = 0; y < 128; y += 32) { // stone slabs on the piers, a storey in four
        for (const float x : {0.0f, 104.0f}) {
            p.Box({x, y}, {24, 32}, kPlaster.Shaded(1 + rng.Range(-0.06f, 0.04f) + 0.08f * sheet.At({x + 12, y + 16})));
            p.Box({x, y + 30.5f}, {24, 1.5f}, Shadow(0.22f));
        }
    }
    sheet.Wash(p);
    p.Box({24, 0}, {80, 128}, Color::Hex(0x7A736E));
    p.paint.Rect({32, 96}, {64, 22}).Stroke(Shadow(0.3f), 3);
    Pane(p, rng, {26, 8}, {76, 80}, lit);
    p.Box({61, 0}, {6, 128}, kPlaster.Shaded(0.85f));
    p.Box({24, 0}, {5, 128}, Shadow(0.35f));
}

void Brick(GlowPainter& p, Rng& rng, float, const Sheet& sheet) {
    Courses(p, rng, sheet, Color::Hex(0xB2604A), Color::Hex(0xD6C6AE), {16, 6.4f}, 0.13f, 0.22f, 1.4f);
    p.Box({32, 12}, {64, 10}, Color::Hex(0xE2D5BE));
    Sash(p, rng, {40, 26}, {48, 72});
}

void Stucco(GlowPainter& p, Rng& rng, float, const Sheet& sheet) {
    p.Box({}, kBay, kPlaster);
    sheet.Wash(p);
    // Rusticated quoins up the piers between the bays, long and short by turns.
    for (float y = 0; y < 128; y += 16) {
        const bool long_one = static_cast<int>(y / 16) % 2 == 0;
        for (const float side : {-1.0f, 1.0f}) {
            const float width = long_one ? 18 : 12;
            const float x = side < 0 ? 0 : 128 - width;
            p.Box({x, y + 1}, {width, 14}, kWhite.WithAlpha(0.6f));
            p.Box({x, y + 15}, {width, 2}, Shadow(0.3f));
            p.Box({side < 0 ? x + width : x - 2, y + 1}, {2, 16}, Shadow(0.22f));
        }
    }
    if (rng.Chance(0.12f)) { // where the render has come away, the bricks beneath
        const Vec2 middle{rng.Range(20.0f, 108.0f), rng.Range(104.0f, 118.0f)};
        p.paint.Save();
        p.paint.Ellipse(middle, {rng.Range(9.0f, 15.0f), rng.Range(5.0f, 8.0f)}).Clip();
        Courses(p, rng, sheet, Color::Hex(0xB8705A), Color::Hex(0xCDB79E), {12, 5}, 0.12f, 0, 1.2f);
        p.paint.Restore();
    }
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

void Ashlar(GlowPainter& p, Rng& rng, float, const Sheet& sheet) {
    Courses(p, rng, sheet, kPlaster.Shaded(0.96f), kPlaster.Shaded(0.7f), {42.67f, 16}, 0.05f, 0.12f, 1.5f);
    p.paint.Polygon({{32, 20}, {64, 5}, {96, 20}}).Fill(kWhite);
    p.Box({34, 20}, {60, 4}, Shadow(0.35f));
    Sash(p, rng, {42, 28}, {44, 82});
    Railing(p, {30, 88}, {68, 26}, kIron);
}

void Balconies(GlowPainter& p, Rng& rng, float lit, const Sheet& sheet) {
    p.Box({}, kBay, kWhite);
    sheet.Wash(p);
    p.Box({7, 8}, {114, 104}, kPlaster.Shaded(0.8f));
    Pane(p, rng, {22, 20}, {84, 92}, lit, Color::Hex(0x4F8CA8));
    p.Box({62, 20}, {4, 92}, kWhite);
    p.Box({7, 8}, {114, 34}, Fade(8, 42, Shadow(0.5f), Shadow(0)));
    p.Box({7, 78}, {114, 34}, Color::Hex(0xA8E6EA, 0.6f));
    p.Box({4, 75}, {120, 4}, kWhite);
}

void Seaside(GlowPainter& p, Rng& rng, float lit, const Sheet& sheet) {
    p.Box({}, kBay, kPlaster);
    sheet.Wash(p);
    for (float y = 0; y < 128; y += 8) { // painted weatherboards, each lapped over the one below
        p.Box({0, y}, {128, 3}, Fade(y, y + 3, Shadow(0.2f), Shadow(0)));
        p.Box({0, y + 6.5f}, {128, 1.5f}, kWhite.WithAlpha(0.35f));
    }
    for (float y = 52; y < 80; y += 11) p.Box({0, y}, {128, 4}, Color::Hex(0x7FC4C4));
    p.Box({22, 32}, {84, 62}, kWhite);
    Pane(p, rng, {26, 36}, {76, 54}, lit, Color::Hex(0x4F8CA8));
    p.paint.Rect({50, 36}, {3, 54}).Rect({76, 36}, {3, 54}).Rect({10, 22}, {108, 8}).Fill(kWhite);
    p.Box({12, 30}, {104, 16}, Fade(30, 46, Shadow(0.42f), Shadow(0)));
}

void Sheeting(GlowPainter& p, Rng& rng, float, const Sheet&) {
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

void Warehouse(GlowPainter& p, Rng& rng, float lit, const Sheet& sheet) {
    Courses(p, rng, sheet, Color::Hex(0x96604A), Color::Hex(0xB9A690), {12.8f, 5.33f}, 0.14f, 0.22f, 1.3f);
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
    void (*paint_bay)(GlowPainter&, Rng&, float lit_chance, const Sheet&);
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
        const std::vector<float> field = Field(70 + static_cast<int>(facade));
        const Bitmap patches = Patches(field, 0.65f);
        const bool weathers = facade != Facade::CurtainWall && facade != Facade::Sheeting; // glass, and its own rust
        const float cell = static_cast<float>(kTextureSize / style.grid.cells);
        for (int row = 0; row < style.grid.cells; ++row) {
            const float lit_chance = row % 3 == 1 ? 0.4f : 0.08f; // people work late a floor at a time
            for (int column = 0; column < style.grid.cells; ++column) {
                const Sheet sheet{Vec2{column, row} * cell, cell / kBay.x, &field, &patches};
                p.Cell(sheet.corner, kBay, sheet.scale, [&] {
                    style.paint_bay(p, rng, lit_chance, sheet);
                    if (weathers) Weather(p, weather);
                });
            }
        }
    });
}

} // namespace sidestreet::content::city

#include "content/city/textures/patterns.h"

#include "content/city/textures/glow_painter.h"
#include "engine/core/random.h"

namespace sidestreet::content::city {
namespace {

struct Octave {
    int cells; // across the texture
    float strength;
};

/// Grey noise that tiles.
Bitmap Noise(int size, float level, std::initializer_list<Octave> octaves) {
    Rng rng(size);
    std::vector<float> values(size * size, level);
    for (const auto& [cells, strength] : octaves) {
        std::vector<float> lattice(cells * cells);
        for (float& value : lattice) value = rng.Range(-strength, strength);
        const auto at = [&, n = cells](int x, int y) { return lattice[y % n * n + x % n]; };
        const int span = size / cells;
        for (int i = 0; i < size * size; ++i) {
            const int x = i % size / span;
            const int y = i / size / span;
            const Vec2 t = Vec2{i % size % span, i / size % span} / static_cast<float>(span);
            values[i] += Lerp(Lerp(at(x, y), at(x + 1, y), t.x), Lerp(at(x, y + 1), at(x + 1, y + 1), t.x), t.y);
        }
    }
    Bitmap bitmap = Bitmap::Blank(size, size);
    for (int i = 0; i < size * size; ++i) {
        std::fill_n(&bitmap.rgba[i * 4], 3, static_cast<std::uint8_t>(Clamp01(values[i]) * 255));
        bitmap.rgba[i * 4 + 3] = 255;
    }
    return bitmap;
}

TextureRef Tiles(int size, Vec2 tile, float stagger, float variety, float joint) {
    const auto paint = [=](Painter& painter) {
        Rng rng(3);
        painter.Rect({}, painter.size()).Fill(Color::Grey(joint));
        for (int row = 0; row * tile.y < size; ++row) {
            for (float x = row % 2 == 0 ? 0 : -stagger; x < size; x += tile.x) {
                painter.Rect({x + 1, row * tile.y + 1}, tile - 2.0f).Fill(Color::Grey(1 - rng.Range(0.0f, variety)));
            }
        }
    };
    return PaintTexture(size, size, paint, {.repeat = true});
}

} // namespace

TextureRef PaintAsphalt() {
    const auto paint = [] { return Noise(512, 0.82f, {{4, 0.04f}, {16, 0.035f}, {128, 0.035f}, {512, 0.1f}}); };
    return Texture::Painted(512, 512, paint, {.repeat = true});
}

TextureRef PaintMottle() {
    const auto paint = [] { return Noise(256, 0.86f, {{4, 0.06f}, {16, 0.05f}, {128, 0.05f}}); };
    return Texture::Painted(256, 256, paint, {.repeat = true});
}

TextureRef PaintPaving() {
    return Tiles(256, {64, 64}, 0, 0.13f, 0.62f);
}
TextureRef PaintRoofTiles() {
    return Tiles(128, {16, 16}, 8, 0.22f, 0.58f);
}

TextureRef PaintStripes() {
    const auto paint = [](Painter& painter) {
        painter.Rect({}, painter.size()).Fill(kWhite).Rect({8, 0}, {16, 4}).Fill(Color::Grey(0.58f));
    };
    return PaintTexture(32, 4, paint, {.repeat = true});
}

TextureRef PaintContainer() {
    const auto paint = [](Painter& painter) {
        painter.Rect({}, painter.size()).Fill(Color::Grey(0.8f));
        painter.Text("HALYARD", {256, 62}, {.size = 62, .max_width = 280, .italic = true});
        for (float x = 8; x < 512; x += 14) painter.Rect({x, 0}, {5, 128});
        painter.Fill(Shadow(0.24f));
        painter.Rect({}, painter.size()).Stroke(Color::Grey(0.5f), 14);
        painter.Rect({}, painter.size()).Stroke(Color::Grey(0.15f), 4);
    };
    return PaintTexture(512, 128, paint, {.repeat = true});
}

TextureRef PaintRailing() {
    const auto paint = [](Painter& painter) {
        for (const float y : {2.0f, 44.0f, 84.0f}) painter.Rect({0, y}, {128, 12});
        painter.Rect({0, 0}, {9, 128}).Fill(kWhite);
    };
    return PaintTexture(128, 128, paint, {.repeat = true});
}

TextureRef PaintChainLink() {
    constexpr float kSize = 128;
    constexpr float kMesh = 16; // px between wires, a divisor of the size so that the diamonds tile
    const auto paint = [](Painter& painter) {
        for (float start = -kSize; start < kSize; start += kMesh) {
            painter.MoveTo({start, 0}).LineTo({start + kSize, kSize});
            painter.MoveTo({start + kSize, 0}).LineTo({start, kSize});
        }
        painter.Stroke(Color::Grey(0.85f), 2.2f);
        painter.Rect({0, 0}, {kSize, 7}).Rect({0, kSize - 7}, {kSize, 7}).Rect({0, 0}, {8, kSize}).Fill(kWhite);
    };
    return PaintTexture(128, 128, paint, {.repeat = true});
}

TextureRef PaintFrond() {
    return PaintTexture(
        128, 256,
        [](Painter& painter) {
            Rng rng(5);
            for (float y = 250; y > 24; y -= 11) {
                const Color green =
                    Lerp(Color::Hex(0x3E7F35), Color::Hex(0x8DB846), rng.Range(0.0f, 0.4f) + (250 - y) / 400);
                for (const float side : {-62.0f, 62.0f})
                    painter.Polygon({{64, y + 6}, {64 + side, y - 28}, {64, y - 12}});
                painter.Fill(green);
            }
        },
        {.repeat = true}); // like the other patterns, which a software rasteriser samples alike; its edges are clear
}

} // namespace sidestreet::content::city

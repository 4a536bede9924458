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

/// Flecks of grit, one or two texels each, lighter or darker than what lies under them; they wrap round the edges.
void Grit(Bitmap& bitmap, Rng& rng, int grains, float strength) {
    for (int i = 0; i < grains; ++i) {
        const int x = rng.Range(0, bitmap.width);
        const int y = rng.Range(0, bitmap.height);
        const int size = rng.Chance(0.3f) ? 2 : 1;
        const float factor = 1 + rng.Range(-strength, strength);
        for (int dy = 0; dy < size; ++dy) {
            for (int dx = 0; dx < size; ++dx) {
                std::uint8_t* pixel = bitmap.Pixel((x + dx) % bitmap.width, (y + dy) % bitmap.height);
                for (int channel = 0; channel < 3; ++channel)
                    pixel[channel] = static_cast<std::uint8_t>(std::clamp(pixel[channel] * factor, 0.0f, 255.0f));
            }
        }
    }
}

/// Runs `draw` nine times, shifted by a whole texture each way, so that what crosses an edge comes in at the other.
void Wrapped(Painter& painter, const std::function<void()>& draw) {
    const Vec2 size = painter.size();
    for (const float y : {-size.y, 0.0f, size.y}) {
        for (const float x : {-size.x, 0.0f, size.x}) {
            painter.Save().Translate({x, y});
            draw();
            painter.Restore();
        }
    }
}

/// A crack that wanders from `from`, now and then forking.
void Crack(Painter& painter, Rng& rng, Vec2 from, float heading, int steps, float width, Color color) {
    std::vector<Vec2> points{from};
    for (int i = 0; i < steps; ++i) {
        heading += rng.Range(-0.6f, 0.6f);
        points.push_back(points.back() + Vec2{std::cos(heading), std::sin(heading)} * rng.Range(4.0f, 10.0f));
        if (steps > 4 && rng.Chance(0.12f))
            Crack(painter, rng, points.back(), heading + rng.Range(-1.4f, 1.4f), steps / 3, width * 0.7f, color);
    }
    painter.Polyline(points).Stroke(color, width);
}

/// Stones with joints between them, each a little lighter or darker than the last, lit from the top left.
void Stone(Painter& painter, Vec2 corner, Vec2 size, float radius, Color tone) {
    painter.Rect(corner, size, radius)
        .Fill(Paint::Linear(corner, corner + size, {{0, tone.Shaded(1.08f)}, {0.6f, tone}, {1, tone.Shaded(0.8f)}}));
}

TextureRef Flags(int size, Vec2 flag, float variety, float joint) {
    const auto paint = [=] {
        Rng rng(3);
        Painter painter(size, size, Color::Grey(joint));
        for (float y = 0; y < size; y += flag.y) {
            for (float x = 0; x < size; x += flag.x) {
                const Color tone = Color::Grey(0.96f - rng.Range(0.0f, variety));
                Stone(painter, {x + 1.5f, y + 1.5f}, flag - 3.0f, 1.5f, tone);
                if (rng.Chance(0.35f)) { // a stain where something was spilt, or gum trodden in
                    const Vec2 at{x + rng.Range(8.0f, flag.x - 8), y + rng.Range(8.0f, flag.y - 8)};
                    painter.Ellipse(at, Vec2{rng.Range(3.0f, 9.0f), rng.Range(2.0f, 7.0f)})
                        .Fill(Color::Grey(0.2f, rng.Range(0.06f, 0.14f)));
                }
            }
        }
        Crack(painter, rng, {flag.x * 1.3f, flag.y * 2.2f}, 0.4f, 5, 1, Color::Grey(joint * 0.8f, 0.8f));
        Bitmap bitmap = painter.ToBitmap();
        Grit(bitmap, rng, size * size / 5, 0.12f);
        return bitmap;
    };
    return Texture::Painted(size, size, paint, {.repeat = true});
}

} // namespace

TextureRef PaintAsphalt() {
    const auto paint = [] {
        constexpr int kSize = 512;
        Rng rng(17);
        Painter painter(kSize, kSize);
        painter.Picture(Noise(kSize, 0.83f, {{4, 0.04f}, {16, 0.035f}, {128, 0.025f}, {512, 0.05f}}), {},
                        {kSize, kSize});
        Wrapped(painter, [&, seed = rng.Next()] {
            Rng same(seed); // the same marks in every copy
            // A patch laid afresh over a trench, and the seams of the tar that sealed old cracks.
            painter.Rect({140, 300}, {190, 96}).Fill(Color::Grey(0.3f, 0.08f));
            painter.Rect({140, 300}, {190, 96}).Stroke(Color::Grey(0.15f, 0.22f), 2);
            for (int i = 0; i < 3; ++i) {
                Crack(painter, same, {same.Range(0.0f, 512.0f), same.Range(0.0f, 512.0f)}, same.Range(0.0f, 6.3f), 14,
                      3.5f, Color::Grey(0.1f, 0.36f));
            }
            for (int i = 0; i < 6; ++i) {
                Crack(painter, same, {same.Range(0.0f, 512.0f), same.Range(0.0f, 512.0f)}, same.Range(0.0f, 6.3f), 9,
                      1.2f, Color::Grey(0.12f, 0.42f));
            }
        });
        Bitmap bitmap = painter.ToBitmap();
        Grit(bitmap, rng, 26000, 0.28f);
        return bitmap;
    };
    return Texture::Painted(512, 512, paint, {.repeat = true});
}

TextureRef PaintMottle() {
    const auto paint = [] { return Noise(256, 0.86f, {{4, 0.06f}, {16, 0.05f}, {128, 0.05f}}); };
    return Texture::Painted(256, 256, paint, {.repeat = true});
}

TextureRef PaintPaving() {
    return Flags(256, {64, 64}, 0.2f, 0.4f);
}

TextureRef PaintCobbles() {
    const auto paint = [] {
        // Bold enough to read from a car: the joints are what tell setts from a painted floor, and they must outlast
        // the smaller levels of the texture that a pavement seen at a slant is drawn from.
        constexpr float kRow = 256.0f / 14;
        Rng rng(8);
        Painter painter(256, 256, Color::Grey(0.3f));
        for (float y = 0; y < 256; y += kRow) {
            // Every row is cut to the width of the texture, so that it tiles.
            const int stones = rng.Range(9, 12);
            const float width = 256.0f / static_cast<float>(stones);
            const float shift = rng.Range(0.0f, width);
            for (int i = -1; i < stones; ++i) {
                const float x = shift + i * width + rng.Range(-1.5f, 1.5f);
                const Color tone = Color::Grey(rng.Range(0.64f, 1.0f)) * Color{1, 0.96f, rng.Range(0.84f, 0.98f), 1};
                painter.Save().Translate({x, y});
                Stone(painter, {2, 2}, {width - 4, kRow - 4}, 5.5f, tone);
                painter.Ellipse({width * 0.35f, kRow * 0.32f}, {width * 0.22f, kRow * 0.12f})
                    .Fill(kWhite.WithAlpha(0.14f));
                painter.Restore();
            }
        }
        Bitmap bitmap = painter.ToBitmap();
        Grit(bitmap, rng, 12000, 0.12f);
        return bitmap;
    };
    return Texture::Painted(256, 256, paint, {.repeat = true});
}

TextureRef PaintPavers() {
    const auto paint = [] {
        constexpr float kBlock = 32; // two bricks side by side, turned the other way in the next block
        Rng rng(12);
        Painter painter(256, 256, Color::Grey(0.36f));
        for (float y = 0; y < 256; y += kBlock) {
            for (float x = 0; x < 256; x += kBlock) {
                const bool across = static_cast<int>((x + y) / kBlock) % 2 == 0;
                for (const float half : {0.0f, kBlock / 2}) {
                    const Vec2 corner = across ? Vec2{x, y + half} : Vec2{x + half, y};
                    const Vec2 size = across ? Vec2{kBlock, kBlock / 2} : Vec2{kBlock / 2, kBlock};
                    const float red = rng.Range(0.0f, 1.0f);
                    Stone(painter, corner + 1.5f, size - 3.0f, 2.5f,
                          Lerp(Color::Grey(0.97f), Color{1, 0.74f, 0.64f, 1}, red).Shaded(rng.Range(0.78f, 1.0f)));
                }
            }
        }
        Bitmap bitmap = painter.ToBitmap();
        Grit(bitmap, rng, 10000, 0.1f);
        return bitmap;
    };
    return Texture::Painted(256, 256, paint, {.repeat = true});
}

TextureRef PaintKerb() {
    const auto paint = [] {
        constexpr float kStone = 64;  // texels along the kerb, which is v
        constexpr float kGutter = 32; // from u 0: the gutter's channel
        constexpr float kTop = 64;    // the face lies in between, and the top beyond
        constexpr float kArris = 66;  // the rounded edge between them
        Rng rng(21);
        Painter painter(128, 128, Color::Grey(0.45f));
        painter.Picture(Noise(128, 0.86f, {{4, 0.05f}, {32, 0.05f}, {128, 0.05f}}), {}, {128, 128});
        painter.Rect({kGutter - 9, 0}, {9, 128})
            .Fill(Paint::Linear({kGutter - 9, 0}, {kGutter, 0}, {{0, kClear}, {1, Shadow(0.3f)}}));
        for (float y = 0; y < 128; y += kStone / 2) painter.Rect({0, y}, {kGutter, 1.5f}).Fill(Shadow(0.22f));
        for (float y = 0; y < 128; y += kStone) {
            const Color tone = Color::Grey(rng.Range(0.84f, 1.0f));
            painter.Rect({kGutter, y + 1.5f}, {128 - kGutter, kStone - 3})
                .Fill(Paint::Linear({kGutter, 0}, {128, 0},
                                    {{0, tone.Shaded(0.62f)},
                                     {0.3f, tone.Shaded(0.9f)},
                                     {(kArris - kGutter) / (128 - kGutter), tone.Shaded(1.12f)},
                                     {(kTop + 6 - kGutter) / (128 - kGutter), tone},
                                     {0.96f, tone.Shaded(0.94f)},
                                     {1, tone.Shaded(0.7f)}}));
            if (rng.Chance(0.7f)) { // chipped by a wheel, long ago
                painter.Ellipse({kArris, y + rng.Range(12.0f, kStone - 12)}, {4, rng.Range(4.0f, 9.0f)})
                    .Fill(Color::Grey(0.35f, 0.45f));
            }
        }
        Bitmap bitmap = painter.ToBitmap();
        Grit(bitmap, rng, 4000, 0.14f);
        return bitmap;
    };
    return Texture::Painted(128, 128, paint, {.repeat = true});
}

TextureRef PaintRoofTiles() {
    const auto paint = [] {
        constexpr float kTile = 32; // texels each way; the rows overlap from the ridge down, which is up the texture
        Rng rng(6);
        Painter painter(256, 256, Color::Grey(0.22f));
        for (float y = 256 - kTile; y >= 0; y -= kTile) {
            const float stagger = static_cast<int>(y / kTile) % 2 == 0 ? 0 : kTile / 2;
            for (float x = -kTile; x < 256; x += kTile) {
                const float tone = 1 - rng.Range(0.0f, 0.3f) - (rng.Chance(0.08f) ? 0.25f : 0);
                const Color clay = Color::Grey(tone);
                const float left = x + stagger + 1;
                // The pan of the tile, rounded at its lower edge and in shade where the next row overlaps it.
                painter.MoveTo({left, y}).LineTo({left + kTile - 2, y}).LineTo({left + kTile - 2, y + kTile - 6});
                painter.CurveTo({left + kTile - 2, y + kTile + 1}, {left, y + kTile + 1}, {left, y + kTile - 6})
                    .Close();
                painter.Fill(
                    Paint::Linear({left, 0}, {left + kTile, 0},
                                  {{0, clay.Shaded(0.78f)}, {0.35f, clay.Shaded(1.08f)}, {1, clay.Shaded(0.82f)}}));
                painter.Rect({left, y}, {kTile - 2, 10})
                    .Fill(Paint::Linear({0, y}, {0, y + 10}, {{0, Shadow(0.68f)}, {1, kClear}}));
            }
        }
        Bitmap bitmap = painter.ToBitmap();
        Grit(bitmap, rng, 9000, 0.12f);
        return bitmap;
    };
    return Texture::Painted(256, 256, paint, {.repeat = true});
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

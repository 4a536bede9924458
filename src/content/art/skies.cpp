/*
 * Paints two panoramas in code, an evening street and a dark studio, and pairs them with light
 * settings. A sky starts as a colour function of direction, is evaluated on a small bitmap,
 * enlarged, and then overlaid with the sun, hills and two skylines from far to near. The
 * reflection textures evaluate their own functions, and the street one reuses the cloudy sky above
 * its rooflines. Both public functions keep their textures in statics, so later calls share them.
 */
#include "content/art/skies.h"

#include "content/art/noise.h"
#include "engine/core/random.h"
#include "engine/render/panorama.h"

namespace sidestreet::content {
namespace {

constexpr float kSunBearing = 235;  // degrees from +z toward +x
constexpr float kSunElevation = 21; // degrees
constexpr int kSkyWidth = 3072;
constexpr int kSkyHeight = 384;
// Must divide both sky sizes exactly: 3072 / 3 = 1024 and 384 / 3 = 128, which Enlarged multiplies
// back to the size the texture declares.
constexpr int kCloudCoarseness = 3; // clouds are soft, and far dearer to work out than to enlarge
constexpr int kReflectionSize = 384;

constexpr Vec3 Rgb(std::uint32_t hex) {
    return Color::Hex(hex).rgb();
}

float Step(float from, float to, float value) {
    return glm::smoothstep(from, to, value);
}

Lighting EveningLight() {
    return {.to_sun = Euler(-kSunElevation, kSunBearing, 0) * kForward,
            .sun = {0.94f, 0.63f, 0.28f},
            .sky_ambient = {0.69f, 0.69f, 0.82f},
            .ground_ambient = {0.58f, 0.5f, 0.5f},
            .neon_strength = 0.6f,
            .sun_shadow = Color::Hex(0x040a24, 0.4f),
            .haze = Color::Hex(0xd2b0b4),
            .sun_haze = Color::Hex(0xffd194),
            .haze_distance = 900};
}

Vec3 HazeToward(const Lighting& light, Vec3 direction) {
    return Lerp(light.haze.rgb(), light.sun_haze.rgb(), light.SunHazeShare(direction));
}

// Layers colours from the horizon up, using direction.y, the sine of the elevation. The lowest
// layer equals the haze at height 0, so distant things that fade into HazeToward meet the sky
// without a seam.
Vec3 ClearSky(const Lighting& light, Vec3 direction) {
    const float sunward = light.SunHazeShare(direction), height = direction.y;
    Vec3 color =
        Lerp(HazeToward(light, direction), Lerp(Rgb(0xe2b4b0), Rgb(0xffc888), sunward), Step(0, 0.07f, height));
    // Toward the sun the warm band reaches higher: this blend ends at 0.26 away from it and at
    // 0.48 facing it.
    color = Lerp(color, Lerp(Rgb(0x88a0cc), Rgb(0xb4b8c4), sunward), Step(0.03f, 0.26f + 0.22f * sunward, height));
    color = Lerp(color, Rgb(0x3c66ac), Step(0.16f + 0.2f * sunward, 0.85f, height));
    // A chord between unit vectors, from 0 at the sun to 2 opposite it. The wide glow is held back
    // near the horizon to keep the haze colour there; the tight one has faded to about 2% by then.
    const float from_sun = glm::distance(direction, light.to_sun);
    color = Lerp(color, Rgb(0xffd890), 0.85f * std::exp(-from_sun * 3.2f) * Step(0, 0.06f, height));
    return Lerp(color, Rgb(0xfffae0), std::exp(-from_sun * 11));
}

// The division by height + 0.16 needs a direction above y = -0.16. It squeezes the clouds together
// toward the horizon.
Vec3 CloudySky(const Lighting& light, Vec3 direction) {
    const Vec3 sky = ClearSky(light, direction);
    // A layer overhead, bent down toward the horizon as the real one is.
    const Vec2 at = Vec2{direction.x * 1.5f, direction.z * 2.1f} / (direction.y + 0.16f) + Vec2{31.4f, 12.2f};
    const float density = CloudNoise(at, 5);
    const float cover = Step(0.52f, 0.68f, density) * Step(0.02f, 0.14f, direction.y);
    // Most of the cost is noise, so clear patches leave before the second lookup.
    if (cover <= 0) return sky;
    // Compares the density here with that a little nearer the sun; thinner cloud on that side
    // means a lit edge. With 0.7 here, 0.6 sunward gives a light of about 0.9, while 0.8 sunward
    // gives about 0.
    const float toward_sun = CloudNoise(at + Vec2{light.to_sun.x, light.to_sun.z} * 0.22f, 3);
    const float sunward = light.SunHazeShare(direction);
    const Vec3 lit = Lerp(Rgb(0xffcdb4), Rgb(0xffe6b0), sunward), shaded = Lerp(Rgb(0x9c8cb0), Rgb(0xc4948c), sunward);
    const Vec3 cloud =
        Lerp(shaded, lit, Clamp01(0.62f + (density - toward_sun) * 4.5f - Step(0.62f, 0.8f, density) * 0.4f));
    // Clouds vanish within 0.03 of the sun and reach full strength at 0.3, so they never hide the
    // disc.
    return Lerp(sky, cloud, cover * 0.88f * Step(0.03f, 0.3f, glm::distance(direction, light.to_sun)));
}

/// Wraps round from the right edge to the left.
Bitmap Enlarged(const Bitmap& small, int factor) {
    // Bilinear enlargement in whole numbers. The shift by half a factor puts each source texel at
    // the middle of its block: with factor 3, column 1 is exactly source column 0.
    Bitmap large = Bitmap::Blank(small.width * factor, small.height * factor);
    for (int y = 0; y < large.height; ++y) {
        const int from_top = std::max(y - factor / 2, 0), down = from_top % factor;
        const int top = from_top / factor, bottom = std::min(top + 1, small.height - 1);
        for (int x = 0; x < large.width; ++x) {
            // Adding the width keeps the remainder positive. Column 0 becomes the last one, a
            // blend of the rightmost and leftmost texels, which closes the seam.
            const int from_left = (x - factor / 2 + large.width) % large.width, across = from_left % factor;
            const int left = from_left / factor, right = (left + 1) % small.width;
            for (int channel = 0; channel < 4; ++channel) {
                const auto row = [&](int at) {
                    return small.Pixel(left, at)[channel] * (factor - across) +
                           small.Pixel(right, at)[channel] * across;
                };
                // The weights add up to factor squared, and the added half rounds to nearest.
                // Between 10 and 20, one third across, this is (120 + 4) / 9 = 13.
                large.Pixel(x, y)[channel] =
                    (row(top) * (factor - down) + row(bottom) * down + factor * factor / 2) / (factor * factor);
            }
        }
    }
    return large;
}

// Blends one texel and leaves its alpha alone. `x` may run past the right edge and wraps, but must
// not be negative, since % keeps the sign. Rows count up from the horizon while the bitmap is
// stored top first.
void Cover(Bitmap& sky, int x, int row_from_bottom, Vec3 color, float share) {
    std::uint8_t* pixel = sky.Pixel(x % sky.width, sky.height - 1 - row_from_bottom);
    for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(Lerp<float>(pixel[channel], color[channel] * 255, share) + 0.5f);
}

/// One column of something far away, `height` texels tall, that melts into the haze at its foot.
void DrawDistantColumn(Bitmap& sky, const Lighting& light, int x, float height, float clarity) {
    const Vec3 haze = HazeToward(light, SkyDirection({static_cast<float>(x) / sky.width, 0}));
    // A fractional height softens the top: 5.4 covers rows 0 to 4 fully and row 5 by 0.4. Row 0 is
    // pure haze, and `clarity` takes full effect from row 22.
    for (int row = 0; row < height; ++row)
        Cover(sky, x, row, Lerp(haze, Rgb(0x6c6490), clarity * Step(0, 22, row)), Clamp01(height - row));
}

void DrawHills(Bitmap& sky, const Lighting& light) {
    for (int x = 0; x < sky.width; ++x) {
        const Vec3 bearing = SkyDirection({static_cast<float>(x) / sky.width, 0});
        // Noise is sampled on a circle of bearings rather than by x, so the hills meet where the
        // panorama wraps.
        DrawDistantColumn(sky, light, x, 2 + 62 * CloudNoise(Vec2{bearing.x, bearing.z} * 2.6f + 9.0f, 5), 0.16f);
    }
}

// The fixed seed gives the same city each time. Squaring the random share keeps most buildings low
// with a few towers, and only where the noise marks a downtown.
void DrawSkyline(Bitmap& sky, const Lighting& light, std::uint64_t seed, float tallest, float clarity) {
    Rng rng{seed};
    for (int x = 0; x < sky.width;) {
        const Vec3 bearing = SkyDirection({static_cast<float>(x) / sky.width, 0});
        const float downtown = Step(0.35f, 0.75f, CloudNoise(Vec2{bearing.x, bearing.z} * 2.2f + 3.0f, 2));
        const float height =
            std::round(rng.Range(7.0f, 13.0f) + tallest * downtown * std::pow(rng.Range(0.0f, 1.0f), 2.0f));
        const int width = rng.Range(5, 13), crown = rng.Range(0, 4);
        // Advances the outer loop's x too. The last building may pass the right edge; Cover wraps
        // it onto the first columns.
        for (int column = 0; column < width; ++column, ++x) {
            // Width 10 with crown 2 lowers columns 0, 1, 8 and 9 by 3 texels. A crown of 0 leaves
            // a flat roof.
            const bool shoulder = column < crown || column >= width - crown;
            DrawDistantColumn(sky, light, x, height - (shoulder ? 3 : 0), clarity);
        }
    }
}

void DrawSun(Bitmap& sky, const Lighting& light) {
    // Must contain the disc: its 0.04 radius is about 2.3 degrees, or some 21 texels across at
    // this elevation.
    constexpr int kReach = 28; // texels
    const Vec2 size{sky.width, sky.height};
    const glm::ivec2 middle{SkyUv(light.to_sun) * size};
    for (int row = middle.y - kReach; row <= middle.y + kReach; ++row) {
        for (int x = middle.x - kReach; x <= middle.x + kReach; ++x) {
            const float from_sun = glm::distance(SkyDirection((Vec2{x, row} + 0.5f) / size), light.to_sun);
            Cover(sky, x, row, Rgb(0xfffff4), 1 - Step(0.022f, 0.04f, from_sun));
        }
    }
}

Bitmap PaintEveningSky() {
    const Lighting light = EveningLight();
    Bitmap sky = Enlarged(PaintSky(kSkyWidth / kCloudCoarseness, kSkyHeight / kCloudCoarseness,
                                   [&](Vec3 direction) { return CloudySky(light, direction); }),
                          kCloudCoarseness);
    // Drawn after the enlargement, so edges stay sharp, and from back to front, as each layer
    // covers the one before.
    DrawSun(sky, light);
    DrawHills(sky, light);
    DrawSkyline(sky, light, 11, 44, 0.24f);
    DrawSkyline(sky, light, 12, 28, 0.34f);
    return sky;
}

/// The sky over a street: a broken line of buildings gives paint the sharp, sliding horizon that reads as gloss.
Vec3 StreetSurroundings(const Lighting& light, Vec3 direction) {
    // Cuts the circle into 26 blocks. Noise taken at the block number is constant across it,
    // giving each a flat roof and one wall shade.
    const float block = std::floor(SkyUv(direction).x * 26);
    const float roofline = 0.03f + 0.3f * std::pow(CloudNoise({block * 3, 0}, 1), 2.0f);
    const Vec3 wall = Lerp(Rgb(0x8c6850), Rgb(0x34323e), light.SunHazeShare(direction)) *
                      (0.55f + 0.6f * CloudNoise({block * 3, 5}, 1));
    const Vec3 street = Lerp(Rgb(0x1a1a20), wall, Step(-0.12f, 0.02f, direction.y));
    // Leaving here also keeps CloudySky's divisor positive.
    if (direction.y <= 0) return street;
    return Lerp(street, CloudySky(light, direction), Step(roofline - 0.012f, roofline + 0.012f, direction.y));
}

/// 1 within `half_width` of `middle`, with a short soft edge.
float Band(float value, float middle, float half_width) {
    // Band(height, 0.2, 0.04) is 1 from 0.17 to 0.23, a half at 0.16 and 0.24, and 0 beyond 0.15
    // and 0.25.
    return 1 - Step(half_width * 0.75f, half_width * 1.25f, std::abs(value - middle));
}

/// The walls, at a `height` that is the sine of the angle above the horizon.
Vec3 StudioWalls(float bearing, float height, float coolness) {
    const Vec3 neon = Lerp(Rgb(0xff9858), Rgb(0x88d8ff), coolness);
    Vec3 color =
        Lerp(Rgb(0x2c3038), Rgb(0x788296), Step(0.1f, 0.9f, height)) + neon * 0.26f * (1 - Step(0, 0.3f, height));
    // Broad panels centred on bearings 0, 90, 180 and 270; the thin upright tubes below stand
    // between them, at 45, 135 and so on.
    color = Lerp(color, Lerp(neon, Vec3{1}, 0.55f),
                 Band(height, 0.2f, 0.04f) * Band(std::fmod(bearing + 45, 90.0f), 45, 30));
    return Lerp(color, Rgb(0xc8ecff), Band(height, 0.2f, 0.17f) * Band(std::fmod(bearing, 90.0f), 45, 1.6f));
}

Vec3 StudioSurroundings(Vec3 direction) {
    // Taking the height's absolute value mirrors the walls into the floor. Coolness runs from warm
    // at -x to cool at +x.
    Vec3 color = StudioWalls(SkyUv(direction).x * 360, std::abs(direction.y), Step(-0.5f, 0.5f, direction.x));
    // A car's flanks mostly mirror the floor, which in turn mirrors the walls.
    if (direction.y < 0)
        return Lerp(color * 0.62f, Rgb(0x101116), Step(0.1f, 0.6f, -direction.y)) * Step(-0.03f, 0.08f, -direction.y);
    if (direction.y < 0.3f) return color;
    // Where the ray meets a flat ceiling one unit up; the return above keeps y at 0.3 or more for
    // the division. The absolute values turn two bands into four tubes, at x = ±0.42 and ±1.35.
    const Vec2 ceiling = glm::abs(Vec2{direction.x, direction.z}) / direction.y;
    const float tubes = Band(ceiling.x, 0.42f, 0.14f) + Band(ceiling.x, 1.35f, 0.2f);
    return Lerp(color, Vec3{1}, tubes * Band(ceiling.y, 0, 1.9f));
}

TextureRef Reflections(Surroundings surroundings) {
    // Captures by value, so the painter holds its own copy of the function after this returns.
    return Texture::Painted(kReflectionSize, kReflectionSize,
                            [=] { return PaintReflections(kReflectionSize, surroundings); }, {.mipmaps = false});
}

} // namespace

// The painters take their light from EveningLight, which has no textures, so that neither texture
// depends on this function's own result.
Lighting GoldenHour() {
    static const TextureRef sky = Texture::Painted(kSkyWidth, kSkyHeight, PaintEveningSky, {.mipmaps = false});
    static const TextureRef reflections =
        Reflections([light = EveningLight()](Vec3 direction) { return StreetSurroundings(light, direction); });
    Lighting light = EveningLight();
    light.sky = sky;
    light.reflections = reflections;
    return light;
}

// Sets no sky texture, only reflections.
Lighting StudioLight() {
    static const TextureRef reflections = Reflections(StudioSurroundings);
    return {.to_sun = Normalized(Vec3{0.35f, 0.85f, 0.45f}),
            .sun = {0.36f, 0.34f, 0.31f},
            .sky_ambient = {0.88f, 0.9f, 0.96f},
            .ground_ambient = {0.5f, 0.5f, 0.54f},
            .haze = Color::Hex(0x0c0d11),
            .reflections = reflections};
}

} // namespace sidestreet::content

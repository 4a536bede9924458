/*
 * Turns picture coordinates into directions and asks `Surroundings` for the colour there, which
 * paints both the sky and the reflections. SkyUv undoes SkyDirection from the horizon up. The dome
 * takes its vertices from SkyDirection too, so picture, mesh and lookup agree only while they
 * share one curve.
 */
#include "engine/render/panorama.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_builder.h"

namespace sidestreet {
namespace {

/// The inverse of Reflection() in the surface shader.
Vec3 ReflectionDirection(Vec2 uv) {
    const Vec2 disc = uv * 2.0f - 1.0f;
    // The corners of the square lie outside the disc. Held at 1 they look straight down, and the
    // root below never gets a negative number.
    const float radius_squared = std::min(glm::dot(disc, disc), 1.0f);
    const Vec2 level = disc * 2.0f * std::sqrt(1.0f - radius_squared);
    return {level.x, 1.0f - 2.0f * radius_squared, level.y};
}

MeshRef BuildSkyDome() {
    constexpr int kColumns = 36, kRows = 10;
    MeshBuilder dome;
    // Row -1 hangs below the horizon, where the picture's bottom edge runs on.
    for (int row = -1; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            const Vec2 uv = Vec2{column, std::max(row, 0)} / Vec2{kColumns, kRows};
            const Vec3 direction = SkyDirection(uv) - Vec3{0.0f, row < 0 ? 1.0f : 0.0f, 0.0f};
            const std::uint32_t corner = dome.AddVertex(direction, -direction, uv);
            // A row has 37 vertices, the last repeating the first with u = 1, so corner - 38 is
            // one row down and one column back.
            if (row >= 0 && column > 0) dome.AddQuad(corner - kColumns - 2, corner - 1, corner, corner - kColumns - 1);
        }
    }
    return dome.Build();
}

} // namespace

Vec3 SkyDirection(Vec2 uv) {
    // Half way up the picture, 0.5 * 1.0 / 1.5 is a third of the climb, or 30 degrees.
    const float bearing = uv.x * 2.0f * kPi, elevation = uv.y * (uv.y + 0.5f) / 1.5f * 0.5f * kPi;
    return {std::sin(bearing) * std::cos(elevation), std::sin(elevation), std::cos(bearing) * std::cos(elevation)};
}

Vec2 SkyUv(Vec3 direction) {
    const float climb = std::asin(std::clamp(direction.y, 0.0f, 1.0f)) / (0.5f * kPi);
    // Solves the curve for v: a climb of 1/3 gives sqrt(0.5625) - 0.25 = 0.5. A bearing of -90
    // degrees wraps to u = 0.75.
    return {glm::fract(std::atan2(direction.x, direction.z) / (2.0f * kPi)), std::sqrt(0.0625f + 1.5f * climb) - 0.25f};
}

const MeshRef& SkyDome() {
    static const MeshRef dome = BuildSkyDome();
    return dome;
}

Bitmap PaintSky(int width, int height, const Surroundings& surroundings) {
    return Bitmap::FromFormula(width, height, [&](Vec2 uv) { return Color::FromRgb(surroundings(SkyDirection(uv))); });
}

Bitmap PaintReflections(int size, const Surroundings& surroundings) {
    return Bitmap::FromFormula(size, size,
                               [&](Vec2 uv) { return Color::FromRgb(surroundings(ReflectionDirection(uv))); });
}

} // namespace sidestreet

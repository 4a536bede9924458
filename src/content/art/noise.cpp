/*
 * Adds up layers of smoothed lattice noise that depend on the point alone, so a point gives the
 * same value every time.
 */
#include "content/art/noise.h"

#include <cstdint>

namespace sidestreet::content {
namespace {

float LatticeValue(int x, int y) {
    // Unsigned arithmetic wraps, so negative cells hash as well as positive ones.
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    return static_cast<float>((bits ^ bits >> 13) & 0xffff) / 65535.0f;
}

float ValueNoise(Vec2 point) {
    // `floor` rather than a cast keeps negative points continuous: -0.3 lies 0.7 into cell -1.
    const Vec2 cell = glm::floor(point), within = point - cell;
    // Flattens the slope at the cell borders, which would otherwise show as creases.
    const Vec2 blend = within * within * (3.0f - 2.0f * within);
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    return Lerp(Lerp(LatticeValue(x, y), LatticeValue(x + 1, y), blend.x),
                Lerp(LatticeValue(x, y + 1), LatticeValue(x + 1, y + 1), blend.x), blend.y);
}

} // namespace

float CloudNoise(Vec2 point, int octaves) {
    float sum = 0, total_weight = 0;
    for (float weight = 1; octaves > 0; --octaves, weight *= 0.5f) {
        sum += ValueNoise(point) * weight;
        total_weight += weight;
        // Turned as well as shrunk, so that the lattices do not line up.
        point = Vec2{1.6f * point.x - 1.2f * point.y, 1.2f * point.x + 1.6f * point.y} + 7.3f;
    }
    // `octaves` must be at least 1, or this is 0 / 0. Three layers weigh 1.75 together.
    return sum / total_weight;
}

} // namespace sidestreet::content

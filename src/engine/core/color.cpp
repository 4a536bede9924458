/*
 * Converts between RGB and HSV, with the hue as a fraction of a turn cut into six sectors.
 */
#include "engine/core/color.h"

namespace sidestreet {

Color Color::FromHsv(float hue, float saturation, float value) {
    const float sector = (hue - std::floor(hue)) * 6;
    const auto channel = [&](float offset) {
        const float k = std::fmod(offset + sector, 6.0f);
        return value - value * saturation * Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float range = value - std::min({r, g, b});
    // Greys have no hue, and leaving here avoids dividing by a zero range.
    if (range <= 0 || value <= 0) return {0, 0, value};
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5, wrapped to 5.5.
    const float sector = value == r ? (g - b) / range : value == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    return {(sector < 0 ? sector + 6 : sector) / 6, range / value, value};
}

} // namespace sidestreet

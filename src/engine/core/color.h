/*
 * Holds a colour as four plain floats, with constexpr conversions and channel-by-channel
 * arithmetic. Nothing here clamps, so sums may pass 1 and differences may fall below 0.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace sidestreet {

/// Channels run from 0 to 1; glowing things may go beyond.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than the mask, so each byte is moved down and then cut out: 0xFF8000
        // gives 1, 128/255 or about 0.502, and 0. Bits above the low 24 are ignored.
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static constexpr Color Grey(float value, float alpha = 1) { return {value, value, value, alpha}; }
    static constexpr Color FromRgb(Vec3 rgb, float alpha = 1) { return {rgb.x, rgb.y, rgb.z, alpha}; }
    /// Hue, saturation and value from 0 to 1; the hue wraps.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Vec3 rgb() const { return {r, g, b}; }
    constexpr Vec4 rgba() const { return {r, g, b, a}; }
    Vec3 ToHsv() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, at the same opacity.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    // Alpha takes part like the other channels: two opaque colours add up to an alpha of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales the opacity along with the channels, where Shaded leaves it alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace sidestreet

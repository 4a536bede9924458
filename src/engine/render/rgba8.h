#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/color.h"

namespace sidestreet {

/// A colour as vertices store it: 8 bits a channel, so nothing brighter than white.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    Rgba8() = default;
    Rgba8(const Color& color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Rgba8&) const = default;

private:
    // Written so that a NaN packs as 0.
    static std::uint8_t Pack(float channel) {
        return channel > 0.0f ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255.0f + 0.5f) : 0;
    }
};

} // namespace sidestreet

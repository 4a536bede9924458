#pragma once

#include "content/city/textures/facades.h"
#include "engine/render/material.h"

namespace sidestreet::content::city {

/// The city's materials. Colour comes from the vertices, so a few serve for everything.
enum class Surface {
    Asphalt,
    Paving,
    Cobbles,
    Pavers,
    Kerb,
    Mottle,
    RoadPaint,
    Water,
    Railing,
    Fence,
    Plain, // this and all after it cast shadows
    Bronze,
    Frond,
    Canvas,
    RoofTiles,
    Container,
    ShopFronts,
    Signs,
    FirstFacade,
};

constexpr Surface SurfaceOf(Facade facade) {
    return static_cast<Surface>(static_cast<int>(Surface::FirstFacade) + static_cast<int>(facade));
}
constexpr bool CastsShadow(Surface surface) {
    return surface >= Surface::Plain;
}

/// As a vertex colour, this shines by itself.
constexpr Color Glowing(std::uint32_t rgb) {
    return Color::Hex(rgb, 0);
}

const Material& MaterialOf(Surface surface);

} // namespace sidestreet::content::city

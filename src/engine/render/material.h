#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace sidestreet {

/// How a surface is drawn. Its own colour is always `color` × the vertex colour × `texture`, as it should look in
/// plain daylight. In `Lit` and `Glossy` a vertex alpha below 1 makes that colour shine by itself (0 fully), and so
/// does a glowing texture, so that lamps and windows need no material of their own.
enum class Shading {
    Lit,       // sun, sky and the city's shadows; the cheapest, for nearly everything
    Cutout,    // `Lit` from both sides, with holes where the texture is transparent: fences, leaves
    Glossy,    // `Lit` under a mirror coat as strong as `gloss`: trim, lamp lenses, towers of glass
    Paint,     // car paint: the livery, the colour shift, a clear coat, `dissolve` and `occlusion`
    Glass,     // a dark tint under a strong reflection; seen through when `color`'s alpha is below 1
    Metal,     // a tinted mirror at `gloss` 1 (chrome), satin toward 0 (rims)
    Window,    // `Lit`, with a pane that mirrors the street where the texture glows: the room behind a shop window
    Water,     // a level surface that ripples and mirrors the sky; takes no texture
    Unlit,     // its own colour whatever the light
    Blended,   // unlit and transparent, from both sides: soft shadows, ghostly markers
    SunShadow, // `Blended`, but only where the sun reaches
    Decal,     // `Lit` and transparent, lying on another surface without flicker: road markings, stains
    Additive,  // adds its colour × alpha, from both sides: glows, beams
    Neon,      // `Additive` in the colour `neon`; black costs nothing
};

/// A value: each renderer owns its materials, so changing one car's leaves the others alone.
struct Material {
    std::string name{};
    Shading shading = Shading::Lit;
    Color color = kWhite;     // "MainColor"; may exceed 1
    TextureRef texture{};     // "Livery"
    float gloss = 0.5f;       // 0 to 1
    Color emission = kClear;  // "_EmissionColor": light added on top of the sun's, so 1 is fully lit
    Color chameleon = kClear; // "Chameleon": what paint shifts to at grazing angles; any grey for none
    Color neon = kClear;      // "NeonColor": 3 is full strength
    float dissolve = 0.0f;    // "Dissolve": 0 whole, 1 gone
    float occlusion = 0.0f;   // "_OcclusionStrength": 0 clean, 1 burnt out

    bool NameContains(std::string_view text) const { return name.find(text) != std::string::npos; }

    /// The slots by the names quoted above. Any other name throws.
    void SetColor(std::string_view slot, const Color& value);
    void SetFloat(std::string_view slot, float value);
    void SetTexture(std::string_view slot, TextureRef value);
};

} // namespace sidestreet

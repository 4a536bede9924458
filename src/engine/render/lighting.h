#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/area.h"
#include "engine/render/texture.h"

namespace sidestreet {

/// Shadows baked for a whole scene, seen from above: u runs along x, v along z. Its channels:
/// red, how much sun reaches the ground; green, the height in metres (0 to 255) at which the shadow ends, full sun
/// returning over the metre above it; blue, how much sky light reaches the ground, fading out over two metres.
/// A wall reads the map a metre in front of itself. Alpha must be 255.
struct ShadeMap {
    TextureRef texture{}; // none casts no shadows
    Area area{};          // the x and z that it covers
};

/// The light, air and sky of a scene. A surface shows its colour × (ambient + sun × cosine of the sun's angle).
struct Lighting {
    Vec3 to_sun = kUp; // unit length
    Color sun = Color::Grey(0.5f);
    Color sky_ambient = Color::Grey(0.6f);    // on what faces up
    Color ground_ambient = Color::Grey(0.4f); // on what faces down
    float neon_strength = 1.0f;               // less in daylight
    ShadeMap shade{};
    Color sun_shadow = kClear; // laid over sunlit ground by a `SunShadow`, to match the baked shadows

    Color haze = kBlack;        // away from the sun; also the background where there is no sky
    Color sun_haze = kBlack;    // toward the sun
    float haze_distance = 1e6f; // m at which little but haze is left

    /// Panoramas (see panorama.h): the backdrop, and the surroundings that glossy surfaces mirror.
    TextureRef sky{};
    TextureRef reflections{};

    float ground_height = 0.0f; // m; where `MeshRenderer::lies_on_ground` puts things
    /// Opaque things are drawn upside down beneath the ground as well, to show through a see-through floor.
    bool mirror_floor = false;
    /// Few surfaces lie behind one another, as in a room, so that any renderer can afford multisampling.
    bool shallow = false;

    /// The share of `sun_haze` in the haze that lies in a direction.
    float SunHazeShare(Vec3 direction) const;
};

} // namespace sidestreet

#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

/// The workshop is a square room whose light is all baked in. Whatever belongs to a wall is given in that wall's own
/// space: seen from the middle of the room, x runs right along it and it stands at z = `kHalfWidth`.
namespace sidestreet::content::workshop {

inline constexpr float kHalfWidth = 8.8f; // m
inline constexpr float kHeight = 6.6f;    // m

inline constexpr Color kHotNeon = Color::Hex(0xff5a1f);
inline constexpr Color kCoolNeon = Color::Hex(0x3dd1ff);
inline constexpr Color kPinkNeon = Color::Hex(0xff3d8a);
inline constexpr Color kSunset = Color::Hex(0xffb060);

/// Clockwise from +z.
enum class Wall { kDoors, kLounge, kSign, kTyres };
inline constexpr std::array kWalls{Wall::kDoors, Wall::kLounge, Wall::kSign, Wall::kTyres};

/// From a wall's space into the room's.
inline Quat Facing(Wall wall) {
    return Euler(0, 90.0f * static_cast<int>(wall), 0);
}

/// Where the down lights hang on every wall.
inline constexpr std::array kDownLightXs{-7.0f, -4.2f, 4.2f, 7.0f};
inline constexpr float kDownLightHeight = 4.1f;

/// The light of a wall's lamps and signs, and of the room, on a surface near that wall.
Vec3 LightOn(Wall wall, Vec3 point, Vec3 normal);

TextureRef WallTexture(Wall wall);
/// The square of floor that reaches `half_width` from the middle.
TextureRef FloorTexture(float half_width, int size);
/// All that stands along a wall, with its light baked in.
MeshRef Furniture(Wall wall);

} // namespace sidestreet::content::workshop

/*
 * Pairs a kind of surface with a colour to give the named finishes that body parts are built from.
 * The surface decides the material and the colour only varies it, so kVoid and kPlastic share one
 * material. All of them are compile-time constants, and `inline` keeps a single definition however
 * many sources include them.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace sidestreet::content::bodywork {

/// What a face is made of. Each surface becomes one material.
enum class Surface : std::uint8_t {
    Paint,
    Matte,
    Gloss,
    Glass,
    ClearGlass,
    Metal,
    Honeycomb,
    Slats,
    Plate,
    Lamp,
    Brake
};
// Must equal the number of enumerators above. Nothing derives it, so a new surface means raising
// it by hand: Brake has the value 10, hence 11.
inline constexpr int kSurfaceCount = 11;

// An aggregate, so a finish may name its surface alone. The colour then stays white, as it does
// for kPaint, kGlass and kPlate.
struct Finish {
    Surface surface = Surface::Paint;
    Vec3 color{1.0f};
};

inline constexpr Finish kPaint{Surface::Paint};

inline constexpr Finish kShutLine{Surface::Matte, Vec3{0.09f}};
// One number fills all three channels and gives a neutral grey. This is the darkest finish here,
// which lets a flat patch pass for a hole.
inline constexpr Finish kVoid{Surface::Matte, Vec3{0.025f}};
inline constexpr Finish kPlastic{Surface::Matte, Vec3{0.12f, 0.12f, 0.13f}};
inline constexpr Finish kLiner{Surface::Matte, Vec3{0.19f, 0.19f, 0.2f}};
inline constexpr Finish kLeather{Surface::Matte, Vec3{0.62f, 0.32f, 0.16f}};
inline constexpr Finish kCloth{Surface::Matte, {0.42f, 0.43f, 0.46f}};
inline constexpr Finish kRedLeather{Surface::Matte, {0.8f, 0.1f, 0.08f}};
inline constexpr Finish kRubber{Surface::Matte, {0.62f, 0.07f, 0.06f}};
inline constexpr Finish kRed{Surface::Matte, Vec3{0.85f, 0.1f, 0.08f}};
inline constexpr Finish kPiano{Surface::Gloss, Vec3{0.045f, 0.045f, 0.055f}};
inline constexpr Finish kCarbon{Surface::Gloss, Vec3{0.14f, 0.145f, 0.16f}};
// The coloured lenses are Gloss rather than Lamp, so they do not share a material with kWhiteLamp
// and its kin.
inline constexpr Finish kRedLens{Surface::Gloss, Vec3{0.36f, 0.02f, 0.03f}};
inline constexpr Finish kAmberLens{Surface::Gloss, {1.0f, 0.45f, 0.05f}};
inline constexpr Finish kGlass{Surface::Glass};
inline constexpr Finish kClearGlass{Surface::ClearGlass};
inline constexpr Finish kChrome{Surface::Metal, Vec3{0.92f}};
inline constexpr Finish kAlloy{Surface::Metal, Vec3{0.6f, 0.61f, 0.63f}};
inline constexpr Finish kGunmetal{Surface::Metal, Vec3{0.25f, 0.26f, 0.29f}};
inline constexpr Finish kReflector{Surface::Metal, {0.16f, 0.17f, 0.2f}};
inline constexpr Finish kHoneycomb{Surface::Honeycomb, Vec3{0.3f}};
inline constexpr Finish kSlats{Surface::Slats, Vec3{0.3f}};
inline constexpr Finish kBrightSlats{Surface::Slats, Vec3{0.9f}};
inline constexpr Finish kPlate{Surface::Plate};
inline constexpr Finish kWhiteLamp{Surface::Lamp, Vec3{0.92f, 0.97f, 1.0f}};
inline constexpr Finish kWarmLamp{Surface::Lamp, Vec3{1.0f, 0.93f, 0.74f}};
inline constexpr Finish kYellowLamp{Surface::Lamp, Vec3{1.0f, 0.82f, 0.2f}};
inline constexpr Finish kAmberLamp{Surface::Lamp, Vec3{1.0f, 0.55f, 0.08f}};
inline constexpr Finish kReverseLens{Surface::Gloss, Vec3{0.8f, 0.78f, 0.78f}};
// The one finish on Brake, which keeps it in a material apart from the other lamps.
inline constexpr Finish kTailLamp{Surface::Brake, Vec3{0.52f, 0.048f, 0.038f}};

} // namespace sidestreet::content::bodywork

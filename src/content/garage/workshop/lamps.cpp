#include "content/garage/workshop/room.h"

namespace sidestreet::content::workshop {
namespace {

constexpr Vec3 kAmbient{0.16f, 0.175f, 0.24f};
constexpr Vec3 kFromStage{0.2f, 0.21f, 0.23f}; // what spills from the lights over the car
constexpr Vec3 kDownLight{1.0f, 0.86f, 0.68f};

/// A sign or a window: a level bar of light just in front of its wall.
struct Glow {
    Wall wall;
    Vec2 middle;
    float half_length; // m
    float reach;       // m at which it has fallen to a quarter
    Color color;
};

constexpr Glow kGlows[] = {
    {Wall::kSign, {0, 2.85f}, 2.6f, 2.0f, kHotNeon.Shaded(1.15f)},
    {Wall::kSign, {0, 1.95f}, 1.2f, 0.9f, kCoolNeon.Shaded(0.5f)},
    {Wall::kTyres, {0, 2.85f}, 1.6f, 2.0f, kCoolNeon.Shaded(0.95f)},
    {Wall::kLounge, {0, 2.7f}, 1.5f, 2.0f, kPinkNeon.Shaded(0.95f)},
    {Wall::kDoors, {0, 1.0f}, 2.2f, 2.4f, kSunset.Shaded(0.8f)},
};

/// Light wraps a little round corners, as it does in a room full of bounces.
float Incidence(Vec3 normal, Vec3 to_light) {
    return Clamp01(0.4f + 0.6f * glm::dot(normal, Normalized(to_light)));
}

float FallOff(float distance, float reach) {
    const float root = 1 / (1 + distance * distance / (reach * reach));
    return root * root;
}

} // namespace

Vec3 LightOn(Wall wall, Vec3 point, Vec3 normal) {
    Vec3 light = kAmbient + kFromStage * Incidence(normal, Vec3{0, 5, 0} - point) * (1.4f - point.y / 4.7f);
    for (const Glow& glow : kGlows) {
        if (glow.wall != wall) continue;
        const float x = std::clamp(point.x, glow.middle.x - glow.half_length, glow.middle.x + glow.half_length);
        const Vec3 to_glow = Vec3{x, glow.middle.y, kHalfWidth - 0.45f} - point;
        light += glow.color.rgb() * FallOff(glm::length(to_glow), glow.reach) * Incidence(normal, to_glow) * 1.3f;
    }
    for (const float x : kDownLightXs) {
        const Vec3 to_lamp = Vec3{x, kDownLightHeight + 0.25f, kHalfWidth - 0.3f} - point;
        const float cone = glm::smoothstep(0.68f, 0.93f, Normalized(to_lamp).y);
        light += kDownLight * cone * FallOff(glm::length(to_lamp), 4.4f) * Incidence(normal, to_lamp) * 1.35f;
    }
    // Corners and the foot of the wall see less of the room.
    const float cramped = std::min(point.y * 1.4f + (kHalfWidth - point.z) * 0.45f, kHalfWidth - std::abs(point.x));
    return light * (0.5f + 0.5f * Clamp01(cramped));
}

} // namespace sidestreet::content::workshop

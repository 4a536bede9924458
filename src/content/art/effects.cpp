/*
 * Builds the game's particle effects and ground patches onto a given node. Small pictures are
 * computed from formulas, presets such as Flash and Soot fill in settings around them, and the
 * public functions adjust a copy and attach it. An effect of several layers puts one on the node
 * itself and the others on child nodes, and returns only the node's own, so a caller's later
 * changes to the result do not reach the other layers. The ground patches share one helper that
 * makes a flat mesh.
 */
#include "content/art/effects.h"

#include "content/art/noise.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/sun_shadow.h"
#include "engine/scene/node.h"

namespace sidestreet::content {
namespace {

/// `shade` is given points from -1 to 1 on each axis.
TextureRef Formula(int size, Color (*shade)(Vec2)) {
    // Maps the picture's 0 to 1 onto -1 to 1, so 0.5 is the centre. The size and formula are
    // captured by value, so painting may happen after this function has returned.
    const auto paint = [=] {
        return Bitmap::FromFormula(size, size, [=](Vec2 uv) { return shade(uv * 2.0f - 1.0f); });
    };
    return Texture::Painted(size, size, paint, {.mipmaps = false});
}

/// 1 up to `full`, and 0 from `none` on.
float FallOff(float full, float none, float value) {
    // Halfway between the two limits gives 0.5. The first limit must be below the second.
    return 1 - glm::smoothstep(full, none, value);
}

TextureRef Puff() {
    // Made on the first call and shared from then on, as are the other pictures here.
    static const TextureRef texture = Formula(64, [](Vec2 point) {
        const float billow = CloudNoise(point * 2.2f + 5.0f, 4);
        const float radius = glm::length(point);
        // Noise shifts the edge in and out: at radius 0.5 a billow of 0.9 gives an alpha of about
        // 0.95, and one of 0.1 about 0.15. The second factor brings the alpha to 0 by radius 1
        // whatever the noise, so the square border of the picture never shows.
        return Color::Grey(0.8f + 0.3f * billow,
                           FallOff(0.1f, 1, radius + (0.5f - billow) * 0.7f) * FallOff(0.75f, 1, radius));
    });
    return texture;
}

TextureRef Glow() {
    static const TextureRef texture =
        Formula(32, [](Vec2 point) { return kWhite.WithAlpha(std::pow(Clamp01(1 - glm::length(point)), 1.6f)); });
    return texture;
}

TextureRef Star() {
    static const TextureRef texture = Formula(64, [](Vec2 point) {
        // Five points: the cosine peaks every 72 degrees, where the reach is 1, and drops to 0.45
        // between them. Taking the absolute value also makes both sides meet where atan2 jumps
        // from 180 to -180 degrees.
        const float reach = 0.45f + 0.55f * std::pow(std::abs(std::cos(2.5f * std::atan2(point.y, point.x))), 5.0f);
        return kWhite.WithAlpha(FallOff(0.15f, 1, glm::length(point) / reach));
    });
    return texture;
}

/// How far outside a rounded rectangle, which fills `inner` of the picture, toward the picture's edge.
float BeyondFootprint(Vec2 point, Vec2 inner) {
    // 0 inside and 1 straight out at the picture's edge: with an inner half of 0.5, a point at
    // 0.75 gives 0.5. Toward the corners it exceeds 1, so users have to limit it.
    return glm::length(glm::max(glm::abs(point) - inner, 0.0f) / (1.0f - inner));
}

TextureRef ShadowBlot() {
    static const TextureRef texture = Formula(64, [](Vec2 point) {
        // Full darkness over the inner part, falling to nothing at the edge; halfway out the alpha
        // is about 0.41.
        return Color::Hex(0x04040c, std::pow(FallOff(0, 1, BeyondFootprint(point, {0.46f, 0.66f})), 1.3f));
    });
    return texture;
}

TextureRef NeonPool() {
    static const TextureRef texture = Formula(64, [](Vec2 point) {
        // Brightest just outside the sills, and dim under the car, which must keep its shadow to look planted.
        const float beyond = BeyondFootprint(point, {0.2f, 0.42f});
        // The first factor fades outward and the second holds the middle down: the alpha is 0.1
        // under the car and about 0.40 at 0.34 beyond the footprint.
        return kWhite.WithAlpha(std::pow(Clamp01(1 - beyond), 2.2f) *
                                (0.1f + 0.9f * glm::smoothstep(0.0f, 0.34f, beyond)));
    });
    return texture;
}

MeshRenderer& AddGroundPatch(Node& node, Vec2 size, Material material) {
    // The patch is centred on the node's origin, and its size already includes the margin that the
    // caller wants around the car.
    MeshBuilder patch;
    patch.Floor({}, size);
    auto& renderer = node.Add<MeshRenderer>(patch.Build(), std::move(material));
    renderer.lies_on_ground = true;
    renderer.draw_distance = 140;
    return renderer;
}

/// Near enough to any car, once it is stretched out along the road.
std::vector<Vec3> CarSilhouette(Vec2 footprint) {
    // Shares of the width, metres up, and shares of the length.
    static constexpr Vec3 kRightHalf[] = {{0.47f, 0, 0.38f},     {0.47f, 0, -0.38f},    {0.3f, 0.2f, 0.48f},
                                          {0.3f, 0.2f, -0.48f},  {0.3f, 0.55f, 0.49f},  {0.44f, 0.7f, 0.42f},
                                          {0.34f, 0.8f, -0.49f}, {0.45f, 0.9f, -0.42f}, {0.34f, 1.24f, 0.07f},
                                          {0.34f, 1.3f, -0.07f}, {0.33f, 1.25f, -0.24f}};
    std::vector<Vec3> corners;
    for (const Vec3& corner : kRightHalf) {
        // Mirrors each point to the left, which makes 22 corners. The middle factor of 1 keeps
        // heights in metres whatever the footprint: at 2 by 4.5 the first point becomes 0.94 to
        // either side and 1.71 forward.
        for (const float side : {-1.0f, 1.0f}) corners.push_back(corner * Vec3{side * footprint.x, 1, footprint.y});
    }
    return corners;
}

// A child node of its own lets a layer have separate settings, and be placed among its siblings.
ParticleEffect& AddLayer(Node& node, const char* name, ParticleSettings settings) {
    return node.AddChild(name).Add<ParticleEffect>(std::move(settings));
}

// The count goes out as one burst; no steady rate is set.
ParticleSettings Sparks(int count, float speed) {
    return {.texture = Glow(),
            .lifetime = 0.55f,
            .start_size = 0.09f,
            .end_size = 0.04f,
            .speed = speed,
            .spread = 180,
            .variety = 0.6f,
            .drag = 1.5f,
            .acceleration = {0, -9, 0},
            .streak = 0.05f,
            .birth_color = Color::Hex(0xfff2c0),
            .death_color = Color::Hex(0xff5a10, 0.4f),
            .additive = true,
            .burst = count};
}

// Grows from 0.6 of the size to all of it: a size of 0.7 starts at 0.42. No speed is set, so
// callers that want the flash to shoot forward add one.
ParticleSettings Flash(float size, float seconds) {
    return {.texture = Star(),
            .lifetime = seconds,
            .start_size = size * 0.6f,
            .end_size = size,
            .birth_color = Color::Hex(0xfff0c8),
            .death_color = Color::Hex(0xff8a20, 0.2f),
            .additive = true,
            .follows_node = true,
            .max_particles = 4};
}

// Its spread of 4, against 180 for sparks and smoke, and the streak draw the particles out into a
// narrow jet that tapers to 0.7 of its width.
ParticleSettings Tongue(float width, float speed) {
    return {.texture = Glow(),
            .lifetime = 0.1f,
            .start_size = width,
            .end_size = width * 0.7f,
            .speed = speed,
            .spread = 4,
            .streak = 0.075f,
            .birth_color = Color::Hex(0xffe8d8),
            .death_color = Color::Hex(0xffa060, 0.5f),
            .additive = true,
            .follows_node = true,
            .max_particles = 8};
}

// Neither a rate nor a burst is set, here or in Fire: the caller chooses between a steady column
// and a single blast.
ParticleSettings Soot() {
    return {.texture = Puff(),
            .lifetime = 2.2f,
            .start_size = 0.9f,
            .end_size = 3,
            .speed = 0.6f,
            .spread = 180,
            .drag = 1.2f,
            .acceleration = {0.5f, 2.8f, 0.3f},
            .spin = 40,
            .fade_in = 0.15f,
            .birth_color = Color::Hex(0x1c1a1c, 0.8f),
            .death_color = Color::Hex(0x585258, 0),
            .max_particles = 20};
}

// Shrinks as it burns out, while Soot grows. AddExplosion replaces both sizes to get a ball that
// swells.
ParticleSettings Fire() {
    return {.texture = Puff(),
            .lifetime = 0.6f,
            .start_size = 1.1f,
            .end_size = 0.45f,
            .speed = 1,
            .spread = 180,
            .drag = 1,
            .acceleration = {0, 6, 0},
            .spin = 120,
            .fade_in = 0.1f,
            .birth_color = Color::Hex(0xffc050),
            .death_color = Color::Hex(0xff2c08, 0),
            .additive = true,
            .max_particles = 20};
}

} // namespace

// A puff more than triples in size while its alpha goes from 0.36 to 0, so it thins out as it
// spreads.
ParticleEffect& AddTyreSmoke(Node& node) {
    return node.Add<ParticleEffect>(ParticleSettings{.texture = Puff(),
                                                     .lifetime = 0.6f,
                                                     .start_size = 0.5f,
                                                     .end_size = 1.7f,
                                                     .speed = 1.4f,
                                                     .spread = 180,
                                                     .variety = 0.35f,
                                                     .carried = 0.62f,
                                                     .drag = 1.6f,
                                                     .acceleration = {0, 3.2f, 0},
                                                     .spin = 70,
                                                     .fade_in = 0.05f,
                                                     .birth_color = Color::Hex(0xfaeee6, 0.36f),
                                                     .death_color = Color::Hex(0xdcd0d6, 0),
                                                     .max_particles = 36});
}

ParticleEffect& AddExhaustFlame(Node& node) {
    auto& core = node.Add<ParticleEffect>(Tongue(0.23f, 5));
    core.settings.birth_color.a = 4; // nitro comes as a faint blue tint, and must still show
    ParticleSettings halo = Tongue(0.42f, 3.5f);
    halo.birth_color = {1.0f, 0.65f, 0.45f, 1.5f};
    halo.death_color = {1.0f, 0.35f, 0.2f, 0.3f};
    // Moves the halo ahead of the node's other children. It has its own settings, so a tint given
    // to the returned core leaves it unchanged.
    AddLayer(node, "Glow", halo).node().SetSiblingIndex(0);
    return core;
}

ParticleEffect& AddAntilagFlame(Node& node) {
    ParticleSettings flame = Flash(0.55f, 0.08f);
    flame.speed = 3;
    return node.Add<ParticleEffect>(flame);
}

ParticleEffect& AddMuzzleFlash(Node& node) {
    ParticleSettings flash = Flash(0.7f, 0.06f);
    flash.speed = 4;
    return node.Add<ParticleEffect>(flash);
}

ParticleEffect& AddBulletImpact(Node& node) {
    return node.Add<ParticleEffect>(Flash(0.8f, 0.14f));
}

ParticleEffect& AddCrashSparks(Node& node) {
    ParticleSettings flash = Flash(0.8f, 0.09f);
    // One star is enough for the flash; the returned effect is the sparks.
    flash.burst = 1;
    AddLayer(node, "Flash", flash);
    return node.Add<ParticleEffect>(Sparks(26, 6));
}

// The fireball is the returned effect. Its burst of 14 and the smoke's 9 both fit within the 20
// particles that their presets allow.
ParticleEffect& AddExplosion(Node& node) {
    ParticleSettings smoke = Soot();
    smoke.speed = 4;
    smoke.burst = 9;
    AddLayer(node, "Smoke", smoke);
    AddLayer(node, "Sparks", Sparks(48, 15));

    ParticleSettings ball = Fire();
    ball.lifetime = 0.8f;
    ball.start_size = 1.6f;
    ball.end_size = 3.2f;
    ball.speed = 7;
    ball.drag = 4;
    ball.burst = 14;
    return node.Add<ParticleEffect>(ball);
}

// Here the smoke is the returned effect and the flames are the layer, the other way round from the
// explosion. Taking the rates as particles a second, 6 * 2.2 and 22 * 0.6 both keep about 13
// alive, below the limit of 20.
ParticleEffect& AddWreckFire(Node& node) {
    ParticleSettings smoke = Soot(), flames = Fire();
    smoke.rate = 6;
    flames.rate = 22;
    auto& effect = node.Add<ParticleEffect>(smoke);
    AddLayer(node, "Flames", flames);
    return effect;
}

// Two shadows in one: a silhouette for the sun's shadow and a soft blot on the ground. For a
// footprint of 2 by 4.5 the blot's patch is 3.1 by 5.6, so its fade starts under the body and ends
// outside it. Only the blot is returned.
MeshRenderer& AddCarShadow(Node& node, Vec2 footprint) {
    node.Add<SunShadow>(CarSilhouette(footprint));
    return AddGroundPatch(
        node, footprint + 1.1f,
        {.name = "Shadow", .shading = Shading::Blended, .color = kWhite.WithAlpha(0.88f), .texture = ShadowBlot()});
}

// The margin is wider than the shadow's, so the light reaches past the blot. No colour is set
// here: the picture is plain white and carries the shape in its alpha.
MeshRenderer& AddNeonGlow(Node& node, Vec2 footprint) {
    return AddGroundPatch(node, footprint + 2.6f, {.name = "Neon", .shading = Shading::Neon, .texture = NeonPool()});
}

} // namespace sidestreet::content

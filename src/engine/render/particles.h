#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace sidestreet {

struct ParticleSettings {
    TextureRef texture{};
    float lifetime = 1.0f;   // s
    float start_size = 0.5f; // m across
    float end_size = 0.5f;   // m across
    float speed = 0.0f;      // m/s along the node's z
    float spread = 0.0f;     // degrees round that direction; 180 is any direction
    float variety = 0.3f;    // share by which lifetime, size and speed differ between particles
    float carried = 0.0f;    // share of the node's own speed that particles start with, where one is emitted every step
    float drag = 0.0f;       // 1/s
    Vec3 acceleration{0.0f}; // m/s²
    float spin = 0.0f;       // degrees a second, at most, either way
    float streak = 0.0f;     // s of travel by which a particle is drawn out along its way
    float fade_in = 0.0f;    // share of the lifetime
    Color birth_color = kWhite;
    Color death_color = kWhite.WithAlpha(0.0f);
    bool additive = false;     // adds light, rather than covering what lies behind
    bool follows_node = false; // particles stay in the node's space, rather than being left behind
    float rate = 0.0f;         // particles a second, by itself while it is switched on
    int burst = 0;             // particles at once when it is switched on
    int max_particles = 64;    // the oldest make room
};

/// Camera-facing sprites thrown from its node. They are for the eye only, and never draw on the game's randomness.
class ParticleEffect : public Component {
public:
    static constexpr bool kCopyable = true;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color tint;
        float age;      // s
        float lifetime; // s
        float scale;
        float angle; // degrees
        float spin;  // degrees a second
    };

    explicit ParticleEffect(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void Emit(int count = 1);
    /// Oldest first.
    const std::vector<Particle>& Particles() const { return particles_; }

    ParticleSettings settings;
    Color start_color = kWhite; // tints the particles emitted from now on

private:
    std::vector<Particle> particles_;
    Vec3 last_origin_{0.0f};
    float owed_ = 0.0f;         // particles that `rate` has earned
    std::uint32_t emitted_ = 0; // seeds the next particle
};

} // namespace sidestreet

/*
 * Keeps a list of particles, oldest first, that OnFrame ages, moves and drops before it emits what
 * the rate has earned. The burst, the rate and outside callers all go through Emit, which enforces
 * the limit and does nothing on an inactive node.
 */
#include "engine/render/particles.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace sidestreet {
namespace {

constexpr float kLongestStride = 1.5f; // m in one step; after a longer gap the node's speed is not known

/// Evenly over the cap within `degrees` of z.
Vec3 DirectionWithin(float degrees, Rng& rng) {
    // Equal steps along the axis cut equal areas from a sphere, so an even draw of the cosine is
    // even over the cap. 180 degrees draws from -1 to 1, the whole sphere.
    const float along = rng.Range(std::cos(Radians(degrees)), 1.0f);
    const float across = std::sqrt(std::max(1.0f - along * along, 0.0f));
    const float turn = rng.Range(0.0f, 2.0f * kPi);
    return {across * std::cos(turn), across * std::sin(turn), along};
}

} // namespace

void ParticleEffect::OnEnable() {
    Emit(settings.burst);
}

void ParticleEffect::OnDisable() {
    particles_.clear();
}

void ParticleEffect::OnFrame() {
    if (particles_.empty() && settings.rate == 0.0f) return;
    const float delta = Clock::Delta();
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity += settings.acceleration * delta;
        // Dividing, rather than subtracting a share, keeps a long frame from turning the velocity
        // round: drag 4 over 0.5 s leaves a third.
        particle.velocity /= 1.0f + settings.drag * delta;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // The fraction is carried over, so low rates still emit: 1.5 owed emits one and keeps 0.5.
    owed_ += settings.rate * delta;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleEffect::Emit(int count) {
    if (count <= 0 || !node().active()) return;
    const Pose origin = settings.follows_node ? Pose{} : node().pose();
    // Each call that emits moves the origin on, so `moved` spans the time since the last one.
    // Dividing by kStep is right only for one emission a step.
    const Vec3 moved = origin.position - std::exchange(last_origin_, origin.position);
    const Vec3 carried = glm::length(moved) < kLongestStride ? moved * (settings.carried / kStep) : Vec3{};
    for (; count > 0; --count) {
        // Each particle has its own generator, seeded by serial and count. The order of the draws
        // below decides its look.
        Rng rng{serial() << 32 | emitted_++};
        const auto varied = [&](float value) {
            return value * (1.0f + rng.Range(-settings.variety, settings.variety));
        };
        const Vec3 velocity = DirectionWithin(settings.spread, rng);

        particles_.reserve(settings.max_particles);
        // A limit of 0 counts as 1, so there is always an oldest one to erase.
        if (std::ssize(particles_) >= std::max(settings.max_particles, 1)) particles_.erase(particles_.begin());
        particles_.push_back({.position = origin.position,
                              .velocity = origin.rotation * velocity * varied(settings.speed) + carried * varied(1.0f),
                              .tint = start_color,
                              .age = 0.0f,
                              .lifetime = varied(settings.lifetime),
                              .scale = varied(1.0f),
                              .angle = rng.Range(0.0f, 360.0f),
                              .spin = rng.Range(-settings.spin, settings.spin)});
    }
}

} // namespace sidestreet

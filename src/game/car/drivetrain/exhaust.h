#pragma once

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "game/car/fwd.h"

namespace sidestreet {

/// What comes out of the tailpipe: the sound that the driver hears, bangs and flames.
class Exhaust {
public:
    void Create(Node& car);
    /// Follows the engine.
    void Step(const Car& car);

    void ShotBackFire(Car& car);
    void ShotAntiLag();
    /// The flame and bang of a shift, which leave the engine alone.
    void Pop(float volume);
    void EmitNitroFlame();

    /// What the rev counter shows: 1 stands for 7000 rpm.
    float pitch() const;

    Handle<ParticleEffect> Backfire; // its node's first child carries a second effect
    Handle<AudioSource> BackfireSound;

    Handle<AudioSource> RevExhaustSound;
    Handle<AudioSource> NitroSound;    // the rush of the bottle while the nitro burns; silent from the start
    Handle<ParticleEffect> antilag_fx; // both empty on a car without anti-lag
    Handle<AudioSource> antilag_sound;

private:
    void TintFlame(Color color);
    void EmitFlame();

    Handle<ParticleEffect> flame_glow_;
};

} // namespace sidestreet

#pragma once

#include "engine/scene/component.h"
#include "game/car/fwd.h"

namespace sidestreet {

class SkidMarks;
struct GroundHit;

/// The squeal, smoke and marks of one of the player's wheels. It sits beside the wheel collider.
class WheelSkidmarks final : public Component {
public:
    void OnStart() override;
    void OnStep() override;

    float startSlipValue = 0.4f;

    bool smoke_active = false;
    int lastSkidmark = -1; // the end of the strip being laid, or -1
    Handle<AudioSource> skid_Sound;
    Handle<WheelCollider> wheel_col;
    Handle<Node> vehicle;
    Handle<ParticleEffect> smokeParticles;
    Handle<SkidMarks> skidmarks;

private:
    void Skid(const GroundHit& hit);

    Handle<RigidBody> body_;
};

} // namespace sidestreet

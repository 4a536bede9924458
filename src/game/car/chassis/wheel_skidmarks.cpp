/*
 * Compares the wheel's larger slip, sideways or forward, with startSlipValue each step. Above it,
 * the player's car squeals, smokes and extends a strip of marks; below it, or off the ground, the
 * sound fades and the strip ends.
 */
#include "game/car/chassis/wheel_skidmarks.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particles.h"
#include "engine/render/skid_marks.h"
#include "engine/scene/world.h"
#include "game/car/prints.h"
#include "game/common/tags.h"

namespace sidestreet {

void WheelSkidmarks::OnStart() {
    smoke_active = true;
    skid_Sound = node().Require<AudioSource>();
    wheel_col = node().Require<WheelCollider>();
    vehicle = node().parent()->parent();
    skidmarks = World::Find<SkidMarks>();
    Print(skidmarks ? "Skid marks found" : "The scene has no skid marks, so none will be drawn");
}

void WheelSkidmarks::OnStep() {
    if (!skidmarks) {
        // The search is repeated each step until it succeeds, and until then there is no squeal or
        // smoke either.
        skidmarks = World::Find<SkidMarks>();
        return;
    }

    const std::optional<GroundHit>& hit = wheel_col->ground_hit();
    if (hit && std::max(std::abs(hit->sideways_slip), std::abs(hit->forward_slip)) > startSlipValue) {
        if (vehicle->tag() == tags::kPlayer) Skid(*hit);
    } else {
        Ease(skid_Sound->volume, 0, 0.25f);
        // Forgetting the index makes the next skid start a new strip instead of joining up with
        // this one.
        lastSkidmark = -1;
    }
}

void WheelSkidmarks::Skid(const GroundHit& hit) {
    // Looked up at the first skid, so wheels that never get here need no smoke node.
    if (!body_) body_ = vehicle->Require<RigidBody>();
    if (!smokeParticles) smokeParticles = node().At("smoke").Require<ParticleEffect>();

    Ease(skid_Sound->volume, 1, 0.2f);
    if (smoke_active) smokeParticles->Emit();
    // The hit is a step old and the mark is seen a step later, so it is laid ahead.
    const Vec3 point = hit.point + body_->velocity() * (2 * kStep);
    lastSkidmark = skidmarks->AddSkidMark(point, hit.normal, std::abs(hit.sideways_slip) / 25, lastSkidmark);
}

} // namespace sidestreet

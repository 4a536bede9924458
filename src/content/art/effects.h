#pragma once

#include "engine/core/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"

namespace sidestreet {
class Node;
}

/// Each function puts its effect on `node`, and any further layers on new children of it.
namespace sidestreet::content {

/// One `Emit` a step from a slipping wheel makes the cloud.
ParticleEffect& AddTyreSmoke(Node& node);
/// Shoots along the node's z. The node's new first child carries the second effect, the glow round the flame.
ParticleEffect& AddExhaustFlame(Node& node);
/// Shoots along the node's z.
ParticleEffect& AddAntilagFlame(Node& node);
/// Shoots along the node's z.
ParticleEffect& AddMuzzleFlash(Node& node);
/// One `Emit` shows it.
ParticleEffect& AddBulletImpact(Node& node);

// These play by themselves when the node becomes active: the first two once, the fire until it is switched off.
ParticleEffect& AddCrashSparks(Node& node);
ParticleEffect& AddExplosion(Node& node);
ParticleEffect& AddWreckFire(Node& node);

// Both lie on the ground under the node, at whatever height it stands. `footprint` is the car's width and length.
MeshRenderer& AddCarShadow(Node& node, Vec2 footprint);
/// Its material is named "Neon", and is dark until given a "NeonColor".
MeshRenderer& AddNeonGlow(Node& node, Vec2 footprint);

} // namespace sidestreet::content

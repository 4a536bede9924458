#include "engine/render/grounding.h"

#include "engine/scene/node.h"

namespace sidestreet {
namespace {

constexpr float kLift = 0.04f;     // m, to lie over tyre marks
constexpr float kFadeStart = 1.0f; // m between the node and the ground
constexpr float kFadeEnd = 5.0f;

} // namespace

Grounding::Grounding(const Node& node, float ground_height) {
    const Vec3 position = node.position(), forward = node.forward();
    transform = Compose({position.x, ground_height + kLift, position.z},
                        AngleAxis(Degrees(std::atan2(forward.x, forward.z)), kUp), node.world_scale());
    opacity = 1.0f - glm::smoothstep(kFadeStart, kFadeEnd, position.y - ground_height);
}

} // namespace sidestreet

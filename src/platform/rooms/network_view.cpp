/*
 * Checks received poses, builds networked objects and passes remote calls to the room client,
 * dropping them outside a room.
 */
#include "platform/rooms/network_view.h"

#include "engine/scene/world.h"
#include "platform/rooms/room_client.h"

namespace sidestreet::platform {

std::optional<Pose> PlausiblePose(Vec3 position, Quat rotation) {
    constexpr float kFarthest = 100'000; // m
    // A NaN fails these comparisons, so it is refused too. A rotation of length 1.05 passes and is
    // normalised; one of length 1.2 does not.
    const bool plausible = glm::length(position) < kFarthest && std::abs(glm::length(rotation) - 1) < 0.1f;
    return plausible ? std::optional(Pose{position, glm::normalize(rotation)}) : std::nullopt;
}

NetworkView& NetworkView::Instantiate(std::string_view template_name, const Pose& pose, PlayerId owner, bool copy) {
    NetworkView* view = nullptr;
    World::Assemble([&] {
        view = &World::Instantiate(template_name, pose).Require<NetworkView>();
        view->owner_ = owner;
        view->copy_ = copy;
    });
    return *view;
}

void NetworkView::Call(std::string_view name, Receivers receivers, std::string_view argument) const {
    if (Rooms::InRoom()) Rooms::Client().Call(*this, name, receivers, argument);
}

} // namespace sidestreet::platform

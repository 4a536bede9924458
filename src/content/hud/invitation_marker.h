#pragma once

namespace sidestreet {
class Node;
}

namespace sidestreet::content {

/// The template of a race invitation: a ring of light on the road under a sign and a beacon, and its trigger.
void BuildInvitationMarker(Node& root);

} // namespace sidestreet::content

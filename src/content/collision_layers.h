#pragma once

namespace sidestreet::content {

/// Tells the physics which layers meet which.
void SetUpCollisionLayers();

} // namespace sidestreet::content

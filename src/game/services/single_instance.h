#pragma once

#include "engine/scene/world.h"

namespace sidestreet {

/// Makes `component` the one of its type, or destroys its node and gives false when an earlier one stands.
/// The instance is whatever `World::Find` gives, so it ends with its game and never reaches the next.
template <class T>
bool ClaimSingleInstance(T& component) {
    if (World::Find<T>() == &component) return true;
    component.node().Destroy();
    return false;
}

} // namespace sidestreet

/*
 * Finds the garage's economy interface by node tag; Find may return null, which Get turns into a
 * std::logic_error.
 */
#include "game/economy/economy_host.h"

#include "engine/scene/world.h"

namespace sidestreet {

EconomyHost* EconomyHost::Find() {
    const Node* garage = World::FindWithTag(kTag);
    return garage ? garage->Get<EconomyHost>() : nullptr;
}

EconomyHost& EconomyHost::Get() {
    EconomyHost* host = Find();
    if (!host) throw std::logic_error("there is no garage in this scene");
    return *host;
}

} // namespace sidestreet

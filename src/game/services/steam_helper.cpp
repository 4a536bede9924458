/*
 * Finds the helper in the world at each call, caching nothing.
 */
#include "game/services/steam_helper.h"

#include "engine/scene/world.h"

namespace sidestreet {

SteamHelper* SteamHelper::instance() {
    return World::Find<SteamHelper>();
}

} // namespace sidestreet

/*
 * Initialises the save once, when the first scene has loaded, and drops its subscription before
 * doing so.
 */
#include "game/services/game_services.h"

#include "engine/scene/world.h"

namespace sidestreet {

GameServices::GameServices() {
    World::Current().scene_loaded.Add(*this, [this](const std::string&) {
        World::Current().scene_loaded.Remove(*this);
        SaveBridge::Initialise();
    });
}

} // namespace sidestreet

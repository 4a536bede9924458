/*
 * Succeeds whatever the environment, and hands the answer to `World::Post` instead of calling
 * `done` itself.
 */
#include "platform/session/session.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace sidestreet::platform {

void LocalSession::Begin(std::string_view environment, std::function<void(bool)> done) {
    Log::Info("Services start in the environment \"{}\"", environment);
    World::Post([done = std::move(done)] { done(true); });
}

} // namespace sidestreet::platform

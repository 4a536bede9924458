#include "content/scenes.h"

#include "engine/scene/world.h"
#include "game/common/tags.h"

namespace sidestreet::content {

void RegisterContent() {
    World::AddScene(std::string(scenes::kLaunch), {.build = [] {}});

    World::AddScene(std::string(scenes::kMenu), {.build = [] {}});

    World::AddScene(std::string(scenes::kOpenCity), {.build = [] {}});
}

} // namespace sidestreet::content

#pragma once

#include "engine/scene/world.h"

namespace sidestreet::content {

/// The driving scene: the city, its traffic and courses, and the HUD over them.
SceneSource OpenCityScene();

} // namespace sidestreet::content

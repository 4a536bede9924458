#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace sidestreet::content {

/// The square picture of a performance row ("Turbo") or of a body-part group ("Spoiler"), named after it.
/// Throws for any other name.
Sprite TuningIcon(std::string_view name);

} // namespace sidestreet::content

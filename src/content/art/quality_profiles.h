#pragma once

#include <vector>

#include "engine/render/post_process.h"

namespace sidestreet::content {

/// One for each quality level, from the cheapest up.
std::vector<PostProfile> QualityProfiles();

} // namespace sidestreet::content

#pragma once

namespace sidestreet::content {

void BuildLaunchScene();

} // namespace sidestreet::content

#pragma once

namespace sidestreet::content {

/// The scene "menu": the workshop, its camera, and every screen.
void BuildGarageScene();

} // namespace sidestreet::content

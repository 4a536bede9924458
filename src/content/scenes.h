#pragma once

namespace sidestreet::content {

/// Tells the world of the game's three scenes and of its named templates.
void RegisterContent();

} // namespace sidestreet::content

#pragma once

#include "content/art/widgets.h"

// The game's public face, shared by the launch screen and the house ads.
namespace sidestreet::content {

/// The name over a stretch of road; four times as wide as high.
Sprite Logo();
/// Fills `parent` with a street at sunset, whose horizon lies a little below the middle.
void AddSunsetStreet(Node& parent);
/// A car's picture with a shadow under it. `place` should be twice as wide as high. Returns the node of both.
Node& AddParkedCar(Node& parent, Sprite car, const widgets::Place& place);

} // namespace sidestreet::content

#pragma once

#include <span>

#include "content/art/painter.h"

/// A design is drawn in white round the origin, y down. Saves hold indices into the lists: add to their ends only.
namespace sidestreet::content::vinyls {

/// How far a design may extend each way.
inline constexpr float kReach = 100;

struct Design {
    const char* name;
    void (*draw)(Painter&);
};

std::span<const Design> Shapes();
std::span<const Design> Logos();
std::span<const Design> Patterns();
std::span<const Design> Pictures();

// Outlines that several designs share; each only adds to the path.

/// With a corner straight up. An `inner` radius above 0 makes it a star.
Painter& RegularPolygon(Painter& painter, Vec2 center, int corners, float radius, float inner = 0);
Painter& Bolt(Painter& painter, Vec2 center, float reach);
Painter& Shield(Painter& painter, float reach);
/// A sliver from a point to a point, bowed sideways by `bend` and `width` thick in the middle.
Painter& Sliver(Painter& painter, Vec2 from, Vec2 to, float bend, float width);

/// Draws twice, the second time mirrored left to right.
void Mirrored(Painter& painter, const std::function<void()>& draw);
/// Draws `count` times round the origin.
void Around(Painter& painter, int count, const std::function<void()>& draw);

} // namespace sidestreet::content::vinyls

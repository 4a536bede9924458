#pragma once

#include <vector>

#include "engine/core/math.h"

// Flat figures and curves, as on a blueprint.
namespace sidestreet::content::bodywork {

/// Points in either order. An outline that is filled or cut out must be convex.
using Outline = std::vector<Vec2>;

Outline Rectangle(float x0, float y0, float x1, float y1);
Outline Oval(Vec2 center, Vec2 radii, int sides = 12);
Outline Disc(float x, float y, float radius, int sides = 12);
/// Completes the right half of a figure that straddles the centre line.
Outline Centered(const Outline& half);
/// Rounds each corner off over `reach` metres of its edges, with `steps` new edges.
Outline Rounded(const Outline& outline, float reach, int steps = 2);
/// Repeats the first point, so that a line drawn through the outline closes.
Outline Closed(Outline outline);
Outline Shifted(Outline outline, Vec2 offset);
Outline Anticlockwise(Outline outline);
Vec2 CenterOf(const Outline& outline);
/// How far `point` lies to the left of the line from `from` to `to`.
float LeftOf(Vec2 from, Vec2 to, Vec2 point);
/// The part of a convex outline to the left of the line from `from` to `to`.
Outline KeepLeftOf(const Outline& outline, Vec2 from, Vec2 to);
/// A convex outline with every edge moved inward.
Outline Inset(const Outline& outline, float distance);

} // namespace sidestreet::content::bodywork

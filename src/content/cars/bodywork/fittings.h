#pragma once

#include "content/cars/bodywork/body_in_white.h"

// Shapes that several parts are made from.
namespace sidestreet::content::bodywork {

/// A section of (outward, up) points drawn along a run of the hem, with crisp edges and closed ends.
Shell Moulding(const Row& path, const std::vector<Vec2>& section, const Finish& finish);
/// A thin plate: a convex outline in (z, y), standing at `x`.
Shell Fin(const Outline& outline, float x, float thickness, const Finish& finish);
Shell Block(Vec3 center, Vec3 size, float bevel, const Finish& finish);
Shell Pipe(const std::vector<Vec3>& path, float radius, const Finish& finish, int sides = 6);
/// A round lamp that shines forward.
Shell SpotLamp(Vec3 center, float radius, const Finish& lens);
/// Sinks a level floor into the deck.
void AddTub(Shell& shell, const Outline& outline, float floor, const Finish& lining);
/// A whole number plate, standing off the skin at height `y`.
Shell NumberPlate(const BodyInWhite& body, View view, float y);

} // namespace sidestreet::content::bodywork

#pragma once

#include <functional>
#include <optional>

#include "content/cars/bodywork/outline.h"
#include "content/cars/bodywork/shell.h"

// Openings, lamps and lines are drawn flat, as on a blueprint, and projected onto the curved skin.
namespace sidestreet::content::bodywork {

/// Front and Rear are drawn in (x, y) and reach their own half of the car; Side is drawn in (z, y), Top in (x, z).
enum class View { Front, Rear, Side, Top };

Vec2 Flatten(View view, Vec3 point);
Vec3 TowardViewer(View view);

/// The nearest point of the shell behind `point` of the drawing.
std::optional<Corner> Probe(const Shell& shell, View view, Vec2 point);

struct Cutting {
    Shell piece;
    /// The rim of the hole, in no order; each pair of corners is one edge.
    std::vector<std::array<Corner, 2>> rim;
};

/// Takes the part inside the outline out of the shell.
Cutting Cut(Shell& shell, View view, const Outline& outline);

/// A copy of the shell inside the outline, raised by `lift` metres.
Shell Decal(const Shell& shell, View view, const Outline& outline, const Finish& finish, float lift);
/// A line of even width through the points, raised by `lift` metres.
Shell Stroke(const Shell& shell, View view, const Outline& path, float width, const Finish& finish, float lift);

struct Relief {
    /// Metres toward the viewer for a point of the skin: negative for an opening.
    std::function<float(Vec3)> height;
    float taper = 0.0f; // the share by which the moved piece shrinks, which slopes its walls
    Finish face = kPaint;
    /// The finish of a wall that faces the given way.
    std::function<Finish(Vec3)> wall;
    /// Whether a wall that faces the given way is the mouth of an intake: a dark opening inside a lip of the wall's
    /// finish, `lip` metres wide, so that paint and vinyls run on round its edge.
    std::function<bool(Vec3)> mouth = {};
    float lip = 0.0f;
};

/// Presses the part inside the outline in or out, and joins it to the skin with walls.
void Emboss(Shell& shell, View view, const Outline& outline, const Relief& relief);

} // namespace sidestreet::content::bodywork

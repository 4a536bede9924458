#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/area.h"

namespace sidestreet {
class Node;
}

namespace sidestreet::ui {

class Canvas;

/// A map of the plane that keeps straight lines straight.
struct Affine {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin{0, 0};

    Vec2 Direction(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x_axis), Direction(inner.y_axis), (*this)(inner.origin)};
    }
    float Determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
    /// Not finite for a map that flattens the plane, so that no point then lies inside anything.
    Affine Inverse() const;
    /// The upright box round a mapped one.
    Area Around(const Area& area) const;
};

/// Where a node stands.
struct Placement {
    Affine to_screen; // from its own coordinates to pixels
    Area area;        // its rectangle in its own coordinates

    static Placement Of(const Node& node);
    static Placement Of(const Canvas& canvas);
    Placement Child(const Node& child) const;
};

/// The canvases on the screen, in drawing order.
std::vector<const Canvas*> ScreenCanvases();

/// A node met on a walk over the screen.
struct ShownNode {
    Node& node;
    Placement placement;
    Area clip;     // pixels: what the screen and the masks above it leave
    float opacity; // of the groups on and above it
};

/// Visits the active nodes of the screen's canvases in drawing order. `visit` must not change the hierarchy.
void WalkScreen(const std::function<void(const ShownNode&)>& visit);

} // namespace sidestreet::ui

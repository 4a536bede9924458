#pragma once

#include "engine/core/math.h"
#include "engine/render/area.h"
#include "engine/scene/component.h"

namespace sidestreet::ui {

/// Gives a node a rectangle on its canvas, in canvas units with y up. A node without one fills its parent.
///
/// The node's local x and y are the anchored position: the offset of the pivot from the anchor. The node's rotation
/// about z and its scale act around the pivot.
class Rect : public Component {
public:
    static constexpr bool kCopyable = true;

    // Shares of the parent's rectangle. Where the two differ, this rectangle stretches with the parent.
    Vec2 anchor_min{0.5f};
    Vec2 anchor_max{0.5f};
    Vec2 pivot{0.5f};   // share of this rectangle
    Vec2 size_delta{0}; // added to the span between the anchors
};

Vec2 AnchoredPosition(const Node& node);
void SetAnchoredPosition(Node& node, Vec2 position);
Vec2 SizeDelta(const Node& node);
void SetSizeDelta(Node& node, Vec2 size_delta);

/// The local rotation about the screen's axis, in degrees anticlockwise. It reads back in [0, 360).
float Rotation(const Node& node);
void SetRotation(Node& node, float degrees);

/// The node's rectangle in its own coordinates, which have the pivot at the origin.
Area LocalArea(const Node& node);
inline Vec2 Size(const Node& node) {
    return LocalArea(node).Size();
}

/// Where the node's pivot stands, in canvas units from the canvas's centre. Unlike the node's world position, this
/// takes the anchors into account.
Vec2 CanvasPosition(const Node& node);

/// A screen point (pixels from the bottom left) in the node's own coordinates, and back.
Vec2 ScreenToLocal(const Node& node, Vec2 screen_point);
Vec2 LocalToScreen(const Node& node, Vec2 local_point);

/// Moves `node` so that its pivot lies on a screen point.
void PlaceAtScreenPoint(Node& node, Vec2 screen_point);

/// Makes `node` the last child of `parent`, on the same canvas, and leaves it looking as it does.
void ReparentInPlace(Node& node, Node& parent);

} // namespace sidestreet::ui

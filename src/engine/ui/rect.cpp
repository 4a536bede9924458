/*
 * Reads and writes a node's rectangle through its local pose and its Rect, and converts points
 * between the node and the screen. The conversions go through the Placement of the node, and the
 * two functions that move a node measure its pivot in pixels first and then write the difference
 * back as an anchored position.
 */
#include "engine/ui/rect.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace sidestreet::ui {

Vec2 AnchoredPosition(const Node& node) {
    return Vec2(node.local_position());
}

void SetAnchoredPosition(Node& node, Vec2 position) {
    node.SetLocalPosition({position, 0});
}

Vec2 SizeDelta(const Node& node) {
    return node.Require<Rect>().size_delta;
}

void SetSizeDelta(Node& node, Vec2 size_delta) {
    node.Require<Rect>().size_delta = size_delta;
}

float Rotation(const Node& node) {
    return node.local_euler().z;
}

void SetRotation(Node& node, float degrees) {
    node.SetLocalEuler({0, 0, degrees});
}

Area LocalArea(const Node& node) {
    return Placement::Of(node).area;
}

Vec2 CanvasPosition(const Node& node) {
    const Vec2 pivot = LocalToScreen(node, {});
    const Canvas* canvas = node.GetInParents<Canvas>();
    return canvas ? ScreenToLocal(canvas->node(), pivot) : pivot;
}

Vec2 ScreenToLocal(const Node& node, Vec2 screen_point) {
    return Placement::Of(node).to_screen.Inverse()(screen_point);
}

Vec2 LocalToScreen(const Node& node, Vec2 local_point) {
    return Placement::Of(node).to_screen(local_point);
}

void PlaceAtScreenPoint(Node& node, Vec2 screen_point) {
    if (!node.parent()) return;
    const Affine to_parent = Placement::Of(*node.parent()).to_screen.Inverse();
    // Mapping only the difference leaves the parent's origin and the anchors out of it. With 2
    // pixels to the parent's unit, a pivot at x 100 that has to reach 140 moves by 20 units.
    const Vec2 offset = to_parent.Direction(screen_point - LocalToScreen(node, {}));
    if (IsFinite(Vec3{offset, 0})) SetAnchoredPosition(node, AnchoredPosition(node) + offset);
}

void ReparentInPlace(Node& node, Node& parent) {
    // Read before SetParent, since the kept local pose means something else under the new parent.
    const Affine to_screen = Placement::Of(node).to_screen;
    node.SetParent(&parent, Node::Keep::kLocalPose);

    const Affine local = Placement::Of(parent).to_screen.Inverse() * to_screen;
    // A mirrored map has a negative determinant. Giving the sign to the x scale lets the angle be
    // read from the y axis alone: a y axis of (-1, 0) gives atan2(1, 0), which is 90 degrees.
    const float mirror = local.Determinant() < 0 ? -1.0f : 1.0f;
    const Vec3 scale{glm::length(local.x_axis) * mirror, glm::length(local.y_axis), 1};
    if (!IsFinite(scale)) return; // the parent is scaled to nothing
    node.SetLocalScale(scale);
    SetRotation(node, Degrees(std::atan2(-local.y_axis.x, local.y_axis.y)));
    PlaceAtScreenPoint(node, to_screen.origin);
}

} // namespace sidestreet::ui

/*
 * Works out where nodes stand on the screen and visits the shown ones in drawing order. A
 * placement pairs a node's rectangle, in its own coordinates, with the transform to the screen,
 * and each child's is derived from its parent's, starting at the canvas. The walk hands clip and
 * opacity down the same way.
 */
#include "engine/ui/placement.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"

namespace sidestreet::ui {
namespace {

void Walk(ShownNode shown, const std::function<void(const ShownNode&)>& visit) {
    if (const Group* group = shown.node.Get<Group>()) shown.opacity *= group->opacity;
    visit(shown);
    // Comes after the visit, so a mask cuts its children but not itself. The clip is an upright
    // rectangle, so a turned mask cuts to its bounds here.
    if (shown.node.Get<Mask>()) shown.clip = shown.clip.Within(shown.placement.to_screen.Around(shown.placement.area));
    for (int i = 0; i < shown.node.child_count(); ++i) {
        Node& child = shown.node.child(i);
        if (child.active()) Walk({child, shown.placement.Child(child), shown.clip, shown.opacity}, visit);
    }
}

} // namespace

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    Affine inverse{Vec2{y_axis.y, -x_axis.y} / determinant, Vec2{-y_axis.x, x_axis.x} / determinant};
    // Uses the axes just inverted, so that the old origin maps back to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Area Affine::Around(const Area& area) const {
    const Vec2 half = area.Size() / 2.0f;
    // A half size of 10 by 5 turned by 45 degrees reaches 7.07 + 3.54 = 10.61 both ways.
    const Vec2 reach = glm::abs(x_axis * half.x) + glm::abs(y_axis * half.y);
    const Vec2 center = (*this)(area.Center());
    return {center - reach, center + reach};
}

Placement Placement::Of(const Node& node) {
    if (const Canvas* canvas = node.Get<Canvas>()) return Of(*canvas);
    // Climbs to the nearest canvas; without one, the root's parent counts as an empty area at the
    // origin.
    return (node.parent() ? Of(*node.parent()) : Placement{{}, {Vec2{0}, Vec2{0}}}).Child(node);
}

Placement Placement::Of(const Canvas& canvas) {
    const Vec2 half = canvas.Size() / 2.0f;
    const float scale = canvas.ScaleFactor();
    // Moves the origin from the screen's corner to the canvas's centre: 1280 by 720 units at 1.5
    // puts it at pixel (960, 540).
    return {{{scale, 0}, {0, scale}, half * scale}, {-half, half}};
}

Placement Placement::Child(const Node& child) const {
    Vec2 anchor = area.Center();
    Vec2 size = area.Size();
    Vec2 pivot{0.5f};
    if (const Rect* rect = child.Get<Rect>()) {
        pivot = rect->pivot;
        anchor = area.At(glm::mix(rect->anchor_min, rect->anchor_max, pivot));
        // Anchors at 0 and 1 with a delta of -20 make a child 180 wide in a parent of 200. Without
        // a Rect it takes the parent's full size.
        size = size * (rect->anchor_max - rect->anchor_min) + rect->size_delta;
    }
    const Quat rotation = child.local_rotation();
    const Vec3 scale = child.local_scale();
    const Affine to_parent{Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y,
                           anchor + AnchoredPosition(child)};
    // The area is laid out around the pivot, which is the child's origin, so it turns and scales
    // about that point.
    return {to_screen * to_parent, {-pivot * size, (1.0f - pivot) * size}};
}

std::vector<const Canvas*> ScreenCanvases() {
    std::vector<const Canvas*> canvases;
    World::ForEach<Canvas>([&](const Canvas& canvas) {
        if (canvas.enabled() && canvas.on_screen()) canvases.push_back(&canvas);
    });
    // Stable, so canvases of equal order stay in the order in which the world lists them.
    std::ranges::stable_sort(canvases, {}, &Canvas::sort_order);
    return canvases;
}

void WalkScreen(const std::function<void(const ShownNode&)>& visit) {
    const Area screen{Vec2{0}, Device::Current().screen_size};
    for (const Canvas* canvas : ScreenCanvases()) Walk({canvas->node(), Placement::Of(*canvas), screen, 1}, visit);
}

} // namespace sidestreet::ui

/*
 * Places a node's active children that have a Rect in a row, a column or a grid. One pass measures
 * them, the node is then resized if it is to fit, and a second pass positions them. The order
 * matters, since alignment depends on the node's final size.
 */
#include "engine/ui/layout.h"

#include "engine/scene/node.h"
#include "engine/ui/rect.h"

namespace sidestreet::ui {
namespace {

/// Calls `visit(Node&, Rect&, int place)` for each child that takes up room.
template <class Visit>
void ForEachItem(const Node& parent, Visit visit) {
    int place = 0;
    for (int i = 0; i < parent.child_count(); ++i) {
        Node& child = parent.child(i);
        if (Rect* rect = child.active_self() ? child.Get<Rect>() : nullptr) visit(child, *rect, place++);
    }
}

} // namespace

void Layout::Apply() {
    const int along = axis == Axis::kHorizontal ? 0 : 1;
    const int across = 1 - along;
    const Vec2 flow{1, -1}; // rightward and downward
    const bool grid = per_line > 0;

    // Cancels the gap counted with the first child: three of 50 with a spacing of 10 make 170.
    // Without children the max below brings it back to 0.
    float length = -spacing; // of the first line
    float thickness = 0;     // of any line
    int lines = 0;
    ForEachItem(node(), [&](Node& child, const Rect& rect, int place) {
        // An inner layout that fits itself must settle first, as its size is read just below.
        if (Layout* inner = child.Get<Layout>(); inner && inner->fit) inner->Apply();
        lines = grid ? place / per_line + 1 : 1;
        if (lines == 1) length += rect.size_delta[along] + spacing;
        thickness = std::max(thickness, rect.size_delta[across]);
    });
    length = std::max(length, 0.0f) + 2 * padding;

    if (fit) {
        const int fitted = grid ? across : along;
        const float wanted = grid ? static_cast<float>(lines) * (thickness + spacing) - spacing + 2 * padding : length;
        const float shortfall = wanted - Size(node())[fitted];
        // Adds the difference instead of setting the size, because the anchors may contribute to
        // the size too.
        if (std::abs(shortfall) > 1e-3f) node().Require<Rect>().size_delta[fitted] += shortfall;
    }

    const float start = padding + (align == 0 ? 0 : (Size(node())[along] - length) * align);
    float next = start;
    ForEachItem(node(), [&](Node& child, Rect& rect, int place) {
        Vec2 position = AnchoredPosition(child);
        // Its leading edge goes `distance` from the parent's.
        const auto put = [&](int on, float distance) {
            rect.anchor_min[on] = rect.anchor_max[on] = static_cast<float>(on);
            // In a column, a child 40 tall with its pivot at 0.5 and a distance of 100 gets y =
            // -100 - 20 = -120, so its top edge is 100 below the parent's.
            position[on] = flow[on] * distance + (rect.pivot[on] - static_cast<float>(on)) * rect.size_delta[on];
        };
        if (grid) {
            if (place % per_line == 0) next = start;
            put(across, padding + static_cast<float>(place / per_line) * (thickness + spacing));
        }
        put(along, next);
        next += rect.size_delta[along] + spacing;
        SetAnchoredPosition(child, position);
    });
}

} // namespace sidestreet::ui

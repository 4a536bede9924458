/*
 * Gives UI tests an engine with one canvas, helpers that place boxes on it, and input that is sent
 * one event per frame.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace sidestreet::ui {

// Both axes count together: the distance between the points must be below 0.01.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

/// An empty canvas on a 1280 by 720 screen, so that a unit is a pixel and the centre is (640, 360).
class UiTest : public testing::Test {
protected:
    UiTest() { canvas.Add<Canvas>(); }
    // A test also fails if a callback threw during it, even when its own checks passed.
    ~UiTest() override { EXPECT_EQ(engine.world.errors(), 0); }

    // Both anchors are the same point, so size_delta is the whole size and position is the offset
    // from that point.
    static Node& Box(Node& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor = Vec2{0.5f}) {
        Node& node = parent.AddChild(std::move(name), {position, 0});
        Rect& rect = node.Add<Rect>();
        rect.anchor_min = rect.anchor_max = anchor;
        rect.size_delta = size;
        return node;
    }

    void Send(InputEvent event) {
        engine.input.Push(std::move(event));
        engine.Frame(1.0 / 60);
    }
    void Mouse(PointerAction action, Vec2 point) { Send(MouseEvent{action, point, {}}); }
    void Click(Vec2 point) {
        Mouse(PointerAction::kDown, point);
        Mouse(PointerAction::kUp, point);
    }

    // The engine must come before the canvas, because members are built in this order and
    // World::Create needs its world.
    Engine engine;
    Node& canvas = World::Create("canvas");
};

} // namespace sidestreet::ui

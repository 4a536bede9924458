#pragma once

#include "engine/render/area.h"
#include "engine/ui/control.h"

namespace sidestreet::ui {

/// Moves a child behind its own rectangle by drag and by the wheel. A drag that starts on a button inside takes the
/// press over from it. Give the node a Mask to hide what sticks out.
class ScrollView : public Control {
public:
    static constexpr bool kCopyable = true;

    ScrollView() { reacts = false; }

    /// (0, 0) with the content's left and bottom edges at the view's, (1, 1) with its right and top edges there.
    /// A value outside that range is taken as it is. An axis on which the content fits reads 0 and is left alone.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }

    void Scroll(float notches);

    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool completed) override;
    void OnFrame() override;
    void OnDisable() override { velocity_ = {}; }

    Handle<Node> content;
    Handle<Node> extent; // optional: a node under the content whose bounds count instead of the content's
    // The directions in which the player can move it.
    bool horizontal = true;
    bool vertical = false;

private:
    /// The content's bounds in this node's coordinates.
    Area ContentArea() const;
    void MoveBy(Vec2 offset);

    Vec2 last_point_;
    Vec2 dragged_;  // in this frame
    Vec2 velocity_; // units a second
    bool held_ = false;
};

} // namespace sidestreet::ui

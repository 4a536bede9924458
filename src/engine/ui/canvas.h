#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace sidestreet {
class RenderTexture;
}

namespace sidestreet::ui {

/// The root of a tree of UI nodes, which are drawn parents first, in child order. Its node's own pose is ignored, and
/// its own coordinates have the origin at the centre. Canvases do not nest.
class Canvas : public Component {
public:
    static constexpr bool kCopyable = true;
    static constexpr float kHeight = 720;     // units
    static constexpr float kLeastWidth = 960; // a window narrower than 4:3 gets a taller canvas instead

    /// Covers the screen. A higher order is drawn later and asked first for a press.
    explicit Canvas(int sort_order = 0) : sort_order(sort_order) {}
    /// Of a fixed size and not on the screen: it is recorded into `target` in every frame in which it is active.
    explicit Canvas(Vec2 size) : fixed_size_(size) {}

    bool on_screen() const { return fixed_size_ == Vec2{0}; }
    Vec2 Size() const;
    /// Pixels per unit.
    float ScaleFactor() const;

    int sort_order = 0;
    std::shared_ptr<RenderTexture> target;

private:
    Vec2 fixed_size_{0};
};

} // namespace sidestreet::ui

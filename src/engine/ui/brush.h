#pragma once

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/atlas.h"
#include "engine/ui/placement.h"

namespace sidestreet::ui {

class Canvas;
class Control;

/// What a graphic draws with: the list, and how its node stands and looks in this frame.
class Brush {
public:
    /// Draws a whole canvas. `hovered` is the control under the mouse, if any.
    static void DrawCanvas(const Canvas& canvas, DrawList& list, Atlas& atlas, const Control* hovered = nullptr);

    DrawList& list() const { return *list_; }
    Atlas& atlas() const { return *atlas_; }
    const Area& area() const { return placement_.area; }
    const Affine& to_screen() const { return placement_.to_screen; }
    float canvas_scale() const { return canvas_scale_; }

    /// Pixels per unit to rasterise at. It moves in steps with the node's scale, so an animation needs few pictures.
    float Density() const;
    /// Neither turned nor mirrored.
    bool Upright() const;
    /// The nearest point that falls on a pixel's corner, for an upright node.
    Vec2 Snapped(Vec2 point) const;

    /// The colour after the groups' opacity and a control's highlight.
    Rgba8 Ink(Color color) const;
    /// A textured rectangle in the node's coordinates.
    void Quad(const TextureRef& texture, const Area& place, const Area& uv, Rgba8 ink) const;

private:
    Brush() = default;

    // Each node is drawn by its own copy of its parent's brush.
    void DrawNode(const Node& node);
    void ApplyLooks(const Node& node);
    void Zoom(float scale);

    DrawList* list_ = nullptr;
    Atlas* atlas_ = nullptr;
    const Control* hovered_ = nullptr;
    float canvas_scale_ = 1;
    Placement placement_;
    Area clip_;
    const DrawMask* mask_ = nullptr;
    float opacity_ = 1;
    float highlight_ = 0; // the share of white mixed in
};

} // namespace sidestreet::ui

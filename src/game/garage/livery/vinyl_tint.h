#pragma once

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "game/garage/fwd.h"

namespace sidestreet {

/// The colour controls of the livery editor: a hue slider and a square of saturation and value.
class VinylTint {
public:
    static constexpr float kSquareSide = 180;

    Color vinyl_color() const { return Color::FromHsv(h, s, v); }

    /// Moves the controls to that colour.
    void Show(Color color);
    void SetHUE(float hue);
    /// Moves the square's handle to a screen point. False, with nothing changed, when that is well off the square.
    bool PickAt(Vec2 screen_point);

    // Set by the scene.
    Handle<ui::Slider> hue_slider;
    Handle<Node> color_picker; // its child "color" shows the pure hue, and its child 2 is the handle

private:
    void PlaceHandle();

    float h = 0, s = 0, v = 1;
};

} // namespace sidestreet

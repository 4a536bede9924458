#pragma once

#include <array>

#include "game/garage/carousel.h"
#include "game/garage/paint/hold_repeat.h"
#include "game/garage/paint/paint_palette.h"

namespace sidestreet {

/// Paints the body, the rims or the neon. The colour comes from the picker; the strip picks a chameleon's second tone.
class PaintShop {
public:
    explicit PaintShop(Menu& menu) : menu_(menu) {}

    void GoPaint();
    /// Puts what is saved back on the car.
    void Close();
    void Step();

    /// Previews the present choice.
    void ResetColor();
    /// Buys exactly what is previewed.
    void SaveColor();
    void NextColor() { PressArrow(1); }
    void PrevColor() { PressArrow(-1); }
    void ReleaseColorButton() { arrows_.Release(); }
    void SetPaintType();
    void SetPaintTarget();

    const PaintPalette palette = GenerateColors();
    Color selectedColor;

    // Set by the scene.
    std::array<int, 3> paintprices{}; // coins for the body, the wheels and the neon
    Carousel color_list;
    Handle<ui::Group> tint_controls; // dimmed while the strip has no effect
    Handle<ui::Text> paint_price_text, paint_type_text, paint_target_text;

private:
    enum Target { kBody, kWheels, kNeon };
    enum Finish { kGloss, kChameleon };

    void PressArrow(int direction);
    /// False at the strip's end.
    bool Slide(int direction);
    Color Tint() const;
    int paint_price() const { return paintprices[paint_target]; }

    Menu& menu_;
    int c_color = 0;
    Target paint_target = kBody;
    Finish paint_type = kGloss;
    HoldRepeat arrows_;
};

} // namespace sidestreet

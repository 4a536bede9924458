#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/garage/fwd.h"

namespace sidestreet::ColorPicker {

/// A hue slider, and a square with the saturation across and the value upward.
class ColorPicker final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    Color SelectedColor() const { return selectedColor; }
    void SetSelectedColor(Color color);
    void OnSliderValueCanged(float value);

    Event<Color> OnNewColorSelected;

    // Set by the scene.
    Handle<Node> paletteRect;       // the square: a control with its pivot in the middle
    Handle<ui::Image> paletteImage; // the hue under its shades
    Handle<ui::Slider> hueSlider;
    Handle<ui::Image> colorIndicator;

private:
    void UpdateColorIndicatorColor(Color color);
    void UpdateColorIndicatorPosition(Vec2 position);
    void UpdatePaletteImageColor(Color color);

    float imageColorH = 1;
    Color selectedColor = kWhite;
};

/// Hands the picker's colours to the paint shop, and holds the camera still while the player is picking.
class CarPaintController final : public Component {
public:
    void OnStart() override;

    void OnNewColorSelected(Color color);
    void ResetColorToWhite() { colorPicker->SetSelectedColor(kWhite); }

    // Set by the scene. This component must stay active when the paint screen closes, or the camera stays held.
    Handle<ColorPicker> colorPicker;
    Handle<Menu> menu;

private:
    void LockCameraWhileTouchesCountNotZero();
    Routine UnlockCameraIfZeroTouches();
};

} // namespace sidestreet::ColorPicker

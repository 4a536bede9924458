#include "game/garage/paint/color_picker.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/queries.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "game/garage/menu.h"

namespace sidestreet::ColorPicker {

void ColorPicker::OnStart() {
    hueSlider->changed.Add(*this, [this](float value) { OnSliderValueCanged(value); });
}

void ColorPicker::OnFrame() {
    if (!Input::PointerHeld()) return;
    const Node& square = *paletteRect;
    // Asking for the topmost control keeps a press on the shop, or on an ad, from picking through it.
    const ui::Control* control = ui::ControlAt(Input::PointerPosition());
    if (!control || &control->node() != &square) return;

    const Vec2 half = ui::Size(square) * 0.5f;
    const Vec2 local = glm::clamp(ui::ScreenToLocal(square, Input::PointerPosition()), -half, half);
    const Vec2 share = local / (2.0f * half) + 0.5f;
    selectedColor = Color::FromHsv(imageColorH, share.x, share.y);
    // The marker stands where the press is: worked back from the colour, it would leave the spot on black or grey.
    UpdateColorIndicatorColor(selectedColor);
    UpdateColorIndicatorPosition(local);
    OnNewColorSelected(selectedColor);
}

void ColorPicker::SetSelectedColor(Color color) {
    selectedColor = color;
    UpdateColorIndicatorColor(color);
    OnNewColorSelected(color);
}

void ColorPicker::OnSliderValueCanged(float value) {
    imageColorH = value;
    const Vec3 hsv = selectedColor.ToHsv();
    UpdatePaletteImageColor(Color::FromHsv(value, 1, 1)); // so that the square shows what a press on it would pick
    SetSelectedColor(Color::FromHsv(value, hsv.y, hsv.z));
}

void ColorPicker::UpdateColorIndicatorColor(Color color) {
    colorIndicator->color = color;
}

void ColorPicker::UpdateColorIndicatorPosition(Vec2 position) {
    ui::SetAnchoredPosition(colorIndicator->node(), position);
}

void ColorPicker::UpdatePaletteImageColor(Color color) {
    paletteImage->color = color;
}

void CarPaintController::OnStart() {
    colorPicker->OnNewColorSelected.Add(*this, [this](Color color) { OnNewColorSelected(color); });
}

void CarPaintController::OnNewColorSelected(Color color) {
    LockCameraWhileTouchesCountNotZero();
    menu->paint.selectedColor = color;
    if (menu->modes.paint_mode) menu->paint.ResetColor();
}

void CarPaintController::LockCameraWhileTouchesCountNotZero() {
    StopAllRoutines();
    menu->modes.paint_mod = true;
    Start(UnlockCameraIfZeroTouches());
}

Routine CarPaintController::UnlockCameraIfZeroTouches() {
    while (Input::MouseHeld() || !Input::Touches().empty()) co_await NextFrame{};
    menu->modes.paint_mod = false;
}

} // namespace sidestreet::ColorPicker

/*
 * Keeps a colour as hue, saturation and value, and keeps the slider and the square's handle in
 * step with it. The square maps saturation to x and value to y, each 0 to 1 across its side.
 */
#include "game/garage/livery/vinyl_tint.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"

namespace sidestreet {
namespace {

constexpr float kReach = 100; // from the square's middle

} // namespace

void VinylTint::Show(Color color) {
    const Vec3 hsv = IsFinite(color.rgb()) ? glm::clamp(color.ToHsv(), 0.0f, 1.0f) : kWhite.ToHsv();
    s = hsv.y;
    v = hsv.z;
    PlaceHandle();
    hue_slider->SetValue(hsv.x); // answers with SetHUE
}

void VinylTint::SetHUE(float hue) {
    h = hue;
    color_picker->At("color").Require<ui::Image>().color = Color::FromHsv(h, 1, 1);
}

bool VinylTint::PickAt(Vec2 screen_point) {
    const Vec2 local = ui::ScreenToLocal(*color_picker, screen_point);
    // The reach is 10 beyond the half side of 90, so a near miss still counts: a local x of 95
    // gives 1.03, clamped to 1.
    if (std::abs(local.x) >= kReach || std::abs(local.y) >= kReach) return false;
    s = Clamp01(local.x / kSquareSide + 0.5f);
    v = Clamp01(local.y / kSquareSide + 0.5f);
    PlaceHandle();
    return true;
}

void VinylTint::PlaceHandle() {
    ui::SetAnchoredPosition(color_picker->child(2), (Vec2{s, v} - 0.5f) * kSquareSide);
}

} // namespace sidestreet

/*
 * Runs the paint screen as a preview that reaches the save only on purchase. GoPaint restores the
 * last strip position and enters paint mode. The arrows, the target and the finish then change
 * c_color, paint_target or paint_type, and each change ends in ResetColor, which refreshes the
 * labels and the car. SaveColor charges first, then stores the choice under the keys of the
 * present target.
 */
#include "game/garage/paint/paint_shop.h"

#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/garage/menu.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr std::array paint_targets{"Body", "Wheels", "Neon"};
constexpr std::array paint_types{"Gloss", "Chameleon"};
constexpr float kDimmed = 0.35f;

} // namespace

void PaintShop::GoPaint() {
    // The clamp keeps a saved index within 0 to 97, because c_color indexes the palette directly.
    c_color = std::clamp(SaveBridge::GetIntOP(menu_.car->keys().BodyLastColor(), 0), 0, palette.size() - 1);
    paint_target = kBody;
    paint_type = kGloss;
    color_list.Reset(palette.size(), c_color);
    menu_.modes.customization_mode = false;
    menu_.modes.paint_mode = true;
    ResetColor();
}

void PaintShop::Close() {
    menu_.modes.paint_mode = false;
    menu_.car->SetMyWheels();
    menu_.car->SetSavedColors();
    menu_.car->SetSavedNeonColor();
}

void PaintShop::Step() {
    if (const int direction = arrows_.Step()) Slide(direction);
    color_list.Step(c_color);
}

void PaintShop::PressArrow(int direction) {
    // Holding starts the repeat only if the first move succeeded, so a press at the strip's end
    // does not begin one.
    if (Slide(direction)) arrows_.Press(direction);
}

bool PaintShop::Slide(int direction) {
    const int next = c_color + direction;
    if (next < 0 || next >= palette.size()) return false;
    c_color = next;
    ResetColor();
    return true;
}

void PaintShop::SetPaintType() {
    if (paint_target != kBody) return;
    // Relies on paint_types listing its names in the order of Finish, as ResetColor uses the
    // enumerator as an index.
    paint_type = static_cast<Finish>((paint_type + 1) % paint_types.size());
    ResetColor();
}

void PaintShop::SetPaintTarget() {
    paint_target = static_cast<Target>((paint_target + 1) % paint_targets.size());
    // Chameleon exists for the body only, and SetPaintType refuses other targets, so a finish
    // carried over to the wheels could not be switched off there.
    paint_type = kGloss;
    ResetColor();
}

Color PaintShop::Tint() const {
    return paint_type == kChameleon ? palette.color_chameleons[c_color].WithAlpha(1) : kPlainTint;
}

void PaintShop::ResetColor() {
    paint_price_text->text = std::to_string(paint_price()) + " C";
    paint_type_text->text = paint_types[paint_type];
    paint_target_text->text = paint_targets[paint_target];
    tint_controls->opacity = paint_type == kChameleon ? 1 : kDimmed;

    Car& car = *menu_.car;
    const Color& color = selectedColor;
    // Here and below, each part either gets the preview or is set back to its saved look, so
    // changing the target also undoes the preview on the part just left.
    paint_target == kBody ? car.SetBodyColor(color, Tint()) : car.SetSavedColors();
    if (paint_target == kWheels) {
        car.SetFrontWheelsColor(color.r, color.g, color.b);
        car.SetRearWheelsColor(color.r, color.g, color.b);
    } else {
        car.SetMyWheels();
    }
    paint_target == kNeon ? car.SetBodyNeon(color) : car.SetSavedNeonColor();
}

void PaintShop::SaveColor() {
    // Payment comes before the first write, so a refused one leaves the save and the screen as
    // they were.
    if (!menu_.Pay(paint_price())) return;

    const CarKeys keys = menu_.car->keys();
    switch (paint_target) {
        case kBody:
            SaveBridge::SetVector3OP(keys.BodyColor(), selectedColor.rgb());
            SaveBridge::SetVector3OP(keys.BodyColorChameleon(), Tint().rgb());
            SaveBridge::SetIntOP(keys.BodyLastColor(), c_color);
            menu_.ShowHint("Body is painted!");
            break;
        case kWheels:
            for (const std::string_view axle : {CarKeys::kFront, CarKeys::kRear}) {
                SaveBridge::SetVector3OP(keys.WheelColor(axle), selectedColor.rgb());
                SaveBridge::SetVector3OP(keys.WheelColorChameleon(axle), palette.color_chameleons[c_color].rgb());
            }
            menu_.ShowHint("Wheels are painted!");
            break;
        case kNeon:
            SaveBridge::SetVector3OP(keys.NeonColor(), selectedColor.rgb());
            menu_.ShowHint("Neon color changed!");
            break;
    }
    menu_.Back();
}

} // namespace sidestreet

/*
 * Edits four wheel settings per axle through one shared slider. Choosing a setting or an axle
 * loads the saved value into the slider, whose answer comes back through SetAdjustValue; that
 * saves the value and refreshes the labels, lamps and car. Key builds the save key from
 * adjust_type and adjust_target, so both must be set before anything is loaded or stored.
 */
#include "game/garage/tuning/fitment_screen.h"

#include "engine/core/text_format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/car/car.h"
#include "game/garage/menu.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

constexpr std::array adjust_targets{CarKeys::kFront, CarKeys::kRear};

} // namespace

std::string FitmentText(Fitment type, float value) {
    // Only positive values need a sign added, as negative ones bring their own minus. At 0.5 the
    // height reads +3.0 cm and the radius +10.0 %, while camber goes without the plus.
    const std::string sign = value > 0 ? "+" : "";
    switch (type) {
        case Fitment::kCamber:
            return FormatFixed(value * 10, 1) + "*";
        case Fitment::kHeight:
            return sign + FormatFixed(value * 6, 1) + " cm";
        case Fitment::kSpacer:
            return sign + FormatFixed(value * 10, 1) + " cm";
        case Fitment::kRadius:
            return sign + FormatFixed(value * 20, 1) + " %";
    }
    return "";
}

void FitmentScreen::GoAdjust() {
    menu_.ShowHint("Adjusting wheels/suspension parameters");
    menu_.modes.customization_mode = false;
    menu_.modes.adjust_mode = true;
    adjust_target = 0;
    Choose(Fitment::kCamber);
}

void FitmentScreen::SetAdjustTarget() {
    adjust_target = (adjust_target + 1) % static_cast<int>(adjust_targets.size());
    // Keeps the chosen setting and loads the other axle's value for it.
    Choose(adjust_type);
}

void FitmentScreen::Choose(Fitment type) {
    adjust_type = type;
    const float saved = SaveBridge::GetFloatOP(Key(), 0);
    // A saved NaN becomes 0, and the slider's answer then writes that 0 over it.
    adjust_slider->SetValue(std::isnan(saved) ? 0 : saved); // answers with SetAdjustValue
}

void FitmentScreen::SetAdjustValue(float val) {
    SaveBridge::SetFloatOP(Key(), val);
    ResetAdjust();
}

void FitmentScreen::ResetAdjust() {
    // One index serves the names and the lamps, so both must follow the order of Fitment.
    const auto chosen = static_cast<size_t>(adjust_type);
    adjust_type_text->text = kFitmentNames[chosen];
    adjust_target_text->text = adjust_targets[adjust_target];
    adjust_value_text->text = FitmentText(adjust_type, adjust_slider->value());
    for (size_t type = 0; type < type_lamps.size(); ++type) type_lamps[type]->SetActive(type == chosen);
    menu_.car->LoadWheelsAdjust();
}

void FitmentScreen::Close() {
    menu_.modes.adjust_mode = false;
    menu_.car->LoadWheelsAdjust();
}

std::string FitmentScreen::Key() const {
    const CarKeys keys = menu_.car->keys();
    const std::string_view axle = adjust_targets[adjust_target];
    switch (adjust_type) {
        case Fitment::kCamber:
            return keys.Camber(axle);
        case Fitment::kHeight:
            return keys.Height(axle);
        case Fitment::kSpacer:
            return keys.Spacer(axle);
        case Fitment::kRadius:
            return keys.Radius(axle);
    }
    return "";
}

} // namespace sidestreet

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "game/garage/fwd.h"

namespace sidestreet {

enum class Fitment { kCamber, kHeight, kSpacer, kRadius };
inline constexpr std::array<std::string_view, 4> kFitmentNames{"Camber", "Height", "Spacer", "Radius"};

/// A slider value as the player reads it.
std::string FitmentText(Fitment type, float value);

/// One slider for the camber, ride height, spacer and wheel size of each axle. It is free, and saved as it moves.
class FitmentScreen {
public:
    explicit FitmentScreen(Menu& menu) : menu_(menu) {}

    void GoAdjust();
    /// The other axle.
    void SetAdjustTarget();
    void SetAdjustCamber() { Choose(Fitment::kCamber); }
    void SetAdjustHeight() { Choose(Fitment::kHeight); }
    void SetAdjustSpacer() { Choose(Fitment::kSpacer); }
    void SetAdjustRadius() { Choose(Fitment::kRadius); }
    void SetAdjustValue(float val);
    void Close();

    // Set by the scene.
    Handle<ui::Slider> adjust_slider;
    Handle<ui::Text> adjust_value_text, adjust_type_text, adjust_target_text;
    std::array<Handle<Node>, kFitmentNames.size()> type_lamps;

private:
    void Choose(Fitment type);
    void ResetAdjust();
    std::string Key() const;

    Menu& menu_;
    Fitment adjust_type = Fitment::kCamber;
    int adjust_target = 0; // the axle
};

} // namespace sidestreet

#include "content/garage/screens/screens.h"

namespace sidestreet::content {

using namespace widgets;

void AddFitmentScreen(Node& canvas, Menu& menu) {
    Node& page = AddScreen(canvas, "adjust_menu", "FITMENT", menu);
    menu.adjust_menu = page;
    FitmentScreen& fitment = menu.fitment;

    Node& types = AddColumn(page, "types", At(kTopLeft, {theme::kMargin, -kUnderHeader - 30}, {96, 400}), 0, 8);
    const auto add_type = [&](Fitment type, std::string caption, std::string_view icon,
                              void (FitmentScreen::*choose)()) {
        const auto index = static_cast<size_t>(type);
        const Action action{"SetAdjust" + std::string(kFitmentNames[index]),
                            [&fitment, choose] { (fitment.*choose)(); }};
        fitment.type_lamps[index] = AddLamp(AddTile(types, action, std::move(caption), icon, Sized({96, 84})).node());
    };
    add_type(Fitment::kCamber, "CAMBER", "format_italic", &FitmentScreen::SetAdjustCamber);
    add_type(Fitment::kHeight, "HEIGHT", "height", &FitmentScreen::SetAdjustHeight);
    add_type(Fitment::kSpacer, "SPACER", "settings_ethernet", &FitmentScreen::SetAdjustSpacer);
    add_type(Fitment::kRadius, "RADIUS", "zoom_out_map", &FitmentScreen::SetAdjustRadius);

    // Within the lowest fifth of the screen, where a drag does not turn the camera.
    Node& dock = AddPanel(page, "dock", Dock(100));
    const Action axle{"SetAdjustTarget", [&fitment] { fitment.SetAdjustTarget(); }};
    Node& axle_button = AddButton(dock, axle, "Front", "swap_horiz", At(kMidLeft, {22, 0}, {170, 60})).node();
    fitment.adjust_target_text = axle_button.At("Text").Require<ui::Text>();
    fitment.adjust_target_text->name = "adjust_target_text";

    fitment.adjust_slider = AddSlider(dock, "SetAdjustValue", Fill(220, 20, 190, 20), -0.5f, 0.5f,
                                      [&fitment](float value) { fitment.SetAdjustValue(value); });
    fitment.adjust_type_text = AddLabel(dock, "adjust_type_text", "", At(kMidRight, {-24, 22}, {150, 22}),
                                        theme::kCaption.Sized(17).RightAligned());
    fitment.adjust_value_text =
        AddLabel(dock, "adjust_value_text", "", At(kMidRight, {-24, -12}, {150, 44}), theme::kTitle.RightAligned());
}

} // namespace sidestreet::content

/*
 * Builds the fitment page: four tiles choose what to adjust, a single slider sets it, and a button
 * changes the axle. Every press or drag goes to the menu's fitment screen, which is handed the
 * lamps, texts and slider made here.
 */
#include "content/garage/screens/screens.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

void AddType(Node& row, FitmentScreen& fitment, Fitment type, std::string caption, std::string_view icon,
             void (FitmentScreen::*choose)()) {
    // The enum's value picks both the name and the lamp, so kFitmentNames has to keep the order of
    // Fitment.
    const auto index = static_cast<size_t>(type);
    const Action action{"SetAdjust" + std::string(kFitmentNames[index]), [&fitment, choose] { (fitment.*choose)(); }};
    fitment.type_lamps[index] = AddLamp(AddTile(row, action, std::move(caption), icon, Sized({84, 92})).node());
}

} // namespace

void AddFitmentScreen(Node& canvas, Menu& menu) {
    Node& page = AddScreen(canvas, "adjust_menu", "FITMENT", menu);
    menu.adjust_menu = page;
    FitmentScreen& fitment = menu.fitment;

    // Within the lowest fifth of the screen, where a drag does not turn the camera.
    Node& dock = AddPanel(page, "dock", Dock(116));
    // Four tiles of 84 and three gaps of 8 take 360, so from 12 they end at 372, short of the
    // setting at 392. Their height of 92 is the dock's 116 less 12 on either side.
    Node& types = AddRow(dock, "types", Fill(12), 0, 8);
    AddType(types, fitment, Fitment::kCamber, "CAMBER", "format_italic", &FitmentScreen::SetAdjustCamber);
    AddType(types, fitment, Fitment::kHeight, "HEIGHT", "height", &FitmentScreen::SetAdjustHeight);
    AddType(types, fitment, Fitment::kSpacer, "SPACER", "settings_ethernet", &FitmentScreen::SetAdjustSpacer);
    AddType(types, fitment, Fitment::kRadius, "RADIUS", "zoom_out_map", &FitmentScreen::SetAdjustRadius);

    Node& setting = AddRect(dock, "setting", Fill(392, 6, 176, 10));
    fitment.adjust_type_text = AddLabel(setting, "adjust_type_text", "", At(kTopLeft, {14, 0}, {140, 44}),
                                        theme::kHeading.Colored(theme::kMuted));
    fitment.adjust_value_text = AddLabel(setting, "adjust_value_text", "", At(kTopRight, {-14, 0}, {170, 44}),
                                         theme::kTitle.Sized(32).RightAligned());
    // The range is the same for all four types, with zero in the middle.
    fitment.adjust_slider = AddSlider(setting, "SetAdjustValue", BottomStrip(0, theme::kTouch), -0.5f, 0.5f,
                                      [&fitment](float value) { fitment.SetAdjustValue(value); });

    AddLabel(dock, "caption", "AXLE", At(kTopRight, {-20, -12}, {140, 24}), theme::kCaption.Centered());
    const Action axle{"SetAdjustTarget", [&fitment] { fitment.SetAdjustTarget(); }};
    Node& button =
        AddButton(dock, axle, "Front", "swap_horiz", At(kBottomRight, {-20, 16}, {144, theme::kTouch})).node();
    // Handed over so that the caption, Front at first, can be changed later.
    fitment.adjust_target_text = button.At("Text").Require<ui::Text>();
    fitment.adjust_target_text->name = "adjust_target_text";
}

} // namespace sidestreet::content

/*
 * Builds the paint page: one dock with a colour picker, buttons for target and type, a tint strip,
 * and the price above the button that saves. AddPicker joins a ColorPicker on the dock to a
 * CarPaintController, while the other controls work on menu.paint. That PaintShop must have its
 * palette before the page is built, since AddTintStrip makes one swatch per entry, and it must
 * outlive the buttons that refer to it.
 */
#include "content/garage/screens/screens.h"
#include "game/garage/paint/color_picker.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

constexpr float kUpperRow = 32; // from the middle of the dock
constexpr float kLowerRow = -32;

void AddPicker(Node& dock, Menu& menu) {
    Node& square = AddRect(dock, "paletteRect", At(kMidLeft, {16, 0}, {150, 120}).Pivoted(kCenter));
    MakeTapTarget(square, "paletteRect").reacts = false;

    auto& picker = dock.Add<ColorPicker::ColorPicker>();
    picker.paletteRect = square;
    picker.paletteImage = AddColorSquare(square);
    picker.colorIndicator = AddColorMarker(square);
    picker.hueSlider =
        AddHueSlider(dock, "OnSliderValueCanged", At(kMidLeft, {178, kUpperRow}, {260, theme::kTouch}), {});
    // Hue 1 is the same red as hue 0, the colour AddColorSquare starts with, so the square already
    // matches a knob at the far end.
    picker.hueSlider->SetValue(1);

    // The controller goes on the menu's node, so its lifetime follows the menu, while the picker
    // belongs to the dock.
    auto& controller = menu.node().Add<ColorPicker::CarPaintController>();
    controller.colorPicker = picker;
    controller.menu = menu;
    AddIconButton(dock, {"ResetColorToWhite", [&controller] { controller.ResetColorToWhite(); }}, "format_color_reset",
                  At(kMidLeft, {444, kUpperRow}, Vec2{theme::kTouch}));
}

/// A button that shows the present choice, and moves on to the next.
ui::Text& AddChoice(Node& dock, Action action, std::string text_name, std::string_view icon, float x, float width) {
    ui::Button& button =
        AddButton(dock, std::move(action), "-", icon, At(kMidLeft, {x, kLowerRow}, {width, theme::kTouch}));
    auto& text = button.node().At("Text").Require<ui::Text>();
    text.name = std::move(text_name);
    text.style.size = 19;
    return text;
}

/// Each swatch shows the tone that its entry makes a chameleon shift to, which is all that the strip decides.
void AddTintStrip(Node& dock, PaintShop& paint) {
    Node& group = AddRect(dock, "tints", At(kMidLeft, {514, 0}, {228, 120}));
    paint.tint_controls = group.Add<ui::Group>();
    AddLabel(group, "caption", "CHAMELEON TINT", TopStrip(14, 24), theme::kCaption.Centered());

    const CarouselView strip = AddCarousel(group, paint.color_list, At(kBottom, {}, {228, theme::kTouch}), 38, {46, 46},
                                           {"PrevColor", {}}, {"NextColor", {}});
    // The arrows' own actions are left without a callback. The step is taken on the press, and the
    // release is passed on too, so PaintShop knows when an arrow is let go; a callback in the
    // action as well could step twice for one tap.
    strip.previous.pressed.Add(group, [&paint] { paint.PrevColor(); });
    strip.next.pressed.Add(group, [&paint] { paint.NextColor(); });
    for (ui::Button* arrow : {&strip.previous, &strip.next}) {
        arrow->released.Add(group, [&paint] { paint.ReleaseColorButton(); });
    }

    AddShape(strip.first_item, "swatch", Fill(), kWhite, {.radius = 40});
    // The swatch has to be on the first item before Reset: the loop below looks for one in every
    // item, and only the first was given one here.
    paint.color_list.Reset(paint.palette.size(), 0);
    for (int entry = 0; entry < paint.palette.size(); ++entry) {
        const Color tint = paint.palette.color_chameleons[entry];
        // Dividing by alpha brings the tone back to full strength for an opaque swatch: a channel
        // of 0.2 at alpha 0.5 shows as 0.4. This needs an alpha above zero.
        paint.color_list.item(entry).At("swatch").Require<ui::Image>().color = Color::FromRgb(tint.rgb() / tint.a);
    }
}

} // namespace

void AddPaintScreen(Node& canvas, Menu& menu) {
    Node& page = AddScreen(canvas, "paint_menu", "PAINT", menu);
    menu.paint_menu = page;
    PaintShop& paint = menu.paint;
    paint.paintprices = {1000, 500, 1500};

    Node& dock = AddPanel(page, "dock", Dock(148));
    AddPicker(dock, menu);
    paint.paint_target_text = AddChoice(dock, {"SetPaintTarget", [&paint] { paint.SetPaintTarget(); }},
                                        "paint_target_text", "swap_horiz", 184, 140);
    paint.paint_type_text =
        AddChoice(dock, {"SetPaintType", [&paint] { paint.SetPaintType(); }}, "paint_type_text", "gradient", 330, 168);
    AddTintStrip(dock, paint);

    paint.paint_price_text = AddLabel(dock, "paint_price_text", "", At(kMidRight, {-18, kUpperRow}, {144, 44}),
                                      theme::kTitle.Sized(32).Centered().Colored(theme::kGold));
    AddButton(dock, {"SaveColor", [&paint] { paint.SaveColor(); }}, "PAINT", "check",
              At(kMidRight, {-18, kLowerRow}, {144, theme::kTouch}), Look::kPrimary);
}

} // namespace sidestreet::content

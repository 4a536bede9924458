/*
 * Builds the tuning hub, a row of six tiles that each open one branch of car tuning through the
 * matching part of the menu.
 */
#include "content/art/vinyl_sprites.h"
#include "content/garage/screens/screens.h"
#include "game/garage/livery/vinyls_button.h"

namespace sidestreet::content {

using namespace widgets;

void AddTuningHub(Node& canvas, Menu& menu) {
    Node& page = AddScreen(canvas, "Customization", "TUNING", menu);
    menu.Customization = page;

    // Six tiles take 6 * 143 = 858 of the dock's 920, which leaves 62 for the five gaps.
    constexpr Vec2 kSize{143, 116};
    const Place tile = Sized(kSize);
    Node& row = AddRow(page, "tiles", Dock(kSize.y), 0.5f);
    AddTile(row, {"GoPerformance", [&menu] { menu.performance.GoPerformance(); }}, "UPGRADES", "speed", tile);
    AddTile(row, {"GoBody", [&menu] { menu.parts.GoBody(); }}, "BODY", "directions_car", tile);
    AddTile(row, {"GoWheels", [&menu] { menu.parts.GoWheels(); }}, "WHEELS", "motion_photos_on", tile);
    AddTile(row, {"GoAdjust", [&menu] { menu.fitment.GoAdjust(); }}, "FITMENT", "tune", tile);
    AddTile(row, {"GoPaint", [&menu] { menu.paint.GoPaint(); }}, "PAINT", "format_paint", tile);

    const Action livery{"GoLiveryEditor", [&menu] { menu.vinyl_browser.GoLiveryEditor(); }};
    Node& button = AddTile(row, livery, "LIVERY", "brush", tile).node();
    // The stock icon goes first, because its replacement takes the same name.
    button.At("icon").Destroy();
    // The right side of an assignment runs first, so the picture exists before the component is
    // added. `logos` must not be empty, as `front` needs an element.
    button.Add<Vinyls_Button>().icon =
        AddPicture(button, "icon", At(kCenter, {0, 15}, {54, 54}), VinylSprites().logos.front());
}

} // namespace sidestreet::content

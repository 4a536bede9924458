/*
 * Builds the page on which the player picks between the open city and the drift levels.
 * AddPlayMenu makes a card for each with AddModeCard, and gives the gauge and percentage label of
 * each card to one SingleplayerSubmenuUI component on the page. That component also receives the
 * level ladder and the totals of events and levels; the percentages stay blank here. The click
 * callbacks hold the menu and the ladder controller by reference, so both must outlive the page.
 */
#include "content/cars/icons.h"
#include "content/garage/screens/mode_pictures.h"
#include "content/garage/screens/screens.h"
#include "content/levels.h"
#include "game/common/event_keys.h"
#include "game/garage/levels/menu_level_controller.h"
#include "game/garage/levels/singleplayer_submenu_ui.h"

namespace sidestreet::content {
namespace {

using namespace widgets;
using SingleplayerSubmenu::SliderWithPercent;

// The texts, pictures and gauge name in which one card differs from the other; the layout itself
// is shared.
struct Mode {
    std::string title;
    std::string blurb;
    std::string_view icon;
    std::string progress; // what the percentage counts
    std::string name;     // of its gauge
    Sprite picture;
    BodyId car;
};

// Returns the two nodes that show progress, gauge first and label second, in the order of
// SliderWithPercent's members. The gauge fills 28 to 38 above the card's bottom edge, and the
// caption and percentage start at 46, which leaves 8 between them.
SliderWithPercent AddModeCard(Node& row, Action action, const Mode& mode) {
    Node& card = AddCard(row, std::move(action), Sized({420, 470})).node();
    card.Require<ui::Image>().color = theme::kSheet;

    Node& window = AddRect(card, "window", TopStrip(10, 260, 10));
    AddPicture(window, "picture", Fill(), mode.picture);
    ui::Image& fade = AddShape(window, "fade", BottomStrip(0, 70), theme::kSheet);
    // Blends from the card's own colour to the same colour at zero alpha, so the picture melts
    // into the card without a visible edge or a change of hue.
    fade.gradient = theme::kSheet.WithAlpha(0);
    fade.gradient_axis = ui::Axis::kVertical;
    AddPicture(window, "car", At(kBottom, {10, 18}, {360, 180}), CarIcon(mode.car));

    // The window ends 10 + 260 = 270 below the card's top. The badge runs from 236 to 290, so it
    // straddles that edge, and the title shares its line.
    Node& badge =
        AddAccent(card, "badge", At(kTopLeft, {28, -236}, {64, 54}), {.radius = 6, .slant = theme::kSlant}).node();
    AddIcon(badge, mode.icon, Sized({36, 36}));
    AddLabel(card, "title", mode.title, At(kTopLeft, {108, -236}, {290, 54}), theme::kTitle);
    AddLabel(card, "blurb", mode.blurb, TopStrip(308, 70, 26), theme::kBody.TopAligned());

    AddLabel(card, "caption", mode.progress, At(kBottomLeft, {26, 46}, {240, 24}), theme::kCaption);
    return {AddProgress(card, mode.name, BottomStrip(28, 10, 26)),
            AddLabel(card, "percentText", "", At(kBottomRight, {-26, 46}, {120, 24}), theme::kValue.RightAligned())};
}

} // namespace

void AddPlayMenu(Node& canvas, Menu& menu, Levels::MenuLevelController& ladder) {
    Node& page = AddBackdrop(canvas, "playsingleSubmenu");
    menu.playsingleSubmenu = page;
    AddHeader(page, "PLAY", {"PlaySingleSubmenuToggle:false", [&menu] { menu.PlaySingleSubmenuToggle(false); }});

    Levels::LevelsSO& levels = LevelLadder();
    auto& progress = page.Add<SingleplayerSubmenu::SingleplayerSubmenuUI>();
    progress.levelsSo = levels;
    progress.eventsCount = kEventCount;
    progress.levelsCount = levels.levelsCount();

    // Two cards of 420 with a gap of 28 take 868 of the 920 available.
    Node& row = AddRow(page, "modes", At(kCenter, {0, -30}, {kDockWidth, 470}), 0.5f, 28);
    progress.openWorldSlider =
        AddModeCard(row, {"GoSingle", [&menu] { menu.GoSingle(); }},
                    {.title = "OPEN CITY",
                     .blurb = "Cruise through traffic, drift for coins and take on street races.",
                     .icon = "location_city",
                     .progress = "RACES WON",
                     .name = "openWorldSlider",
                     .picture = SkylinePicture(),
                     .car = BodyId::Scree});
    progress.levelsSlider = AddModeCard(row, {"LevelsPanelToggle:true", [&ladder] { ladder.LevelsPanelToggle(true); }},
                                        {.title = "DRIFT LEVELS",
                                         .blurb = "Reach the score before the clock runs out, and win coins and parts.",
                                         .icon = "emoji_events",
                                         .progress = "LEVELS PASSED",
                                         .name = "levelsSlider",
                                         .picture = DriftLotPicture(),
                                         .car = BodyId::Corso});
}

} // namespace sidestreet::content

/*
 * Builds the garage's start page: profile controls at the top left, tiles to the other pages along
 * the bottom and a large play button at the bottom right. The controls call into the menu or one
 * of its members by reference, so the menu must outlive the page. The level and car labels start
 * empty and are kept in menu fields for later updates.
 */
#include "content/garage/screens/screens.h"
#include "game/common/player_name.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

constexpr Vec2 kTile{138, 108};

void AddProfile(Node& page, Menu& menu) {
    const Place corner = At(kTopLeft, {theme::kMargin, -14}, Vec2{theme::kTouch});
    AddIconButton(page, {"GoSettings", [&menu] { menu.settings.GoSettings(); }}, "settings", corner);

    menu.player_name = AddTextField(page, "player_name", "Your name", At(kTopLeft, {84, -14}, {222, theme::kTouch}));
    menu.player_name->max_length = kPlayerNameLength;
    // The name goes to the menu when editing ends, not at each keystroke.
    menu.player_name->edit_ended.Add(menu, [&menu](const std::string& name) { menu.SetPlayerName(name); });

    Node& level = AddPanel(page, "level", At(kTopLeft, {theme::kMargin, -78}, {236, 34}));
    menu.level_text = AddLabel(level, "level_text", "", At(kMidLeft, {12, 0}, {70, 30}), theme::kHeading.Sized(18));
    menu.exp_bar = AddProgress(level, "exp_bar", At(kMidRight, {-14, 0}, {134, 8}));
}

void AddPlayButton(Node& page, Menu& menu) {
    const Action play{"PlaySingleSubmenuToggle:true", [&menu] { menu.PlaySingleSubmenuToggle(true); }};
    // Taking its height from kTile and standing on the same margin keeps the button level with the
    // row of tiles.
    const Place place = At(kBottomRight, {-theme::kMargin, theme::kMargin}, {280, kTile.y});
    Node& button = AddCard(page, play, place, Look::kPrimary).node();
    // The icon takes 24 + 68 = 92 from the right edge, so an inset of 96 keeps the word 4 clear of
    // it.
    AddLabel(button, "Text", "PLAY", Fill(28, 0, 96, 0), theme::kDisplay.Sized(56).Centered());
    AddIcon(button, "sports_score", At(kMidRight, {-24, 0}, {68, 68}));
}

} // namespace

void AddMainScreen(Node& canvas, Menu& menu) {
    Node& page = AddPage(canvas, "Main");
    menu.Main = page;
    AddProfile(page, menu);
    AddPlayButton(page, menu);

    menu.current_car_text = AddLabel(page, "current_car_text", "",
                                     At(kBottomLeft, {theme::kMargin + 4, 132}, {320, 56}), theme::kDisplay.Sized(44));

    Node& tiles = AddRow(page, "tiles", At(kBottomLeft, Vec2{theme::kMargin}, {600, kTile.y}));
    AddTile(tiles, {"GoCustomization", [&menu] { menu.GoCustomization(); }}, "TUNING", "build", Sized(kTile));
    AddTile(tiles, {"GoCars", [&menu] { menu.market.GoCars(); }}, "GARAGE", "garage", Sized(kTile));
    AddTile(tiles, {"View_Cars", [&menu] { menu.market.View_Cars(); }}, "MARKET", "storefront", Sized(kTile));
    AddTile(tiles, {"GoOnline", [&menu] { menu.lobby.GoOnline(); }}, "ONLINE", "public", Sized(kTile));

    const Action free_car{"View_Free_Car", [&menu] { menu.market.View_Free_Car(); }};
    // The level panel ends 78 + 34 = 112 down, so this tile starts 12 below it.
    const Place left_edge = At(kTopLeft, {theme::kMargin, -124}, {84, 72});
    menu.hidePCobjects.push_back(AddTile(page, free_car, "FREE CAR", "smart_display", left_edge, Look::kReward).node());

    // The column is added empty and kept in no field, so code that fills it has to find it by the
    // name "entries".
    AddColumn(page, "entries", At(kTopRight, {-theme::kMargin, -kUnderHeader}, {72, 480}), 0, 8);
}

} // namespace sidestreet::content

/*
 * Builds the one page on which cars are looked through, both in the market and in the player's
 * garage. What belongs to a single mode hangs under that mode's header node, so switching the
 * header switches all of it; the rest sits on the page and is handed to the market or its card.
 * Texts that depend on the car start empty. Presses call the market or the menu through
 * references, so both have to outlive the page.
 */
#include "content/garage/screens/screens.h"
#include "game/garage/enable_timer.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

// The width also serves the price, the sale badge and the captions, which keeps each corner's
// column in line.
constexpr Vec2 kSideButton{204, 64};
constexpr float kEdge = theme::kMargin + 6; // clears a button's slant

void AddSpecs(Node& page, CarCard& card) {
    card.car_name_text =
        AddLabel(page, "car_name_text", "", At(kTopLeft, {theme::kMargin, -78}, {244, 66}), theme::kDisplay.Sized(56));
    card.car_power_text = AddReadout(page, "car_power_text", "speed",
                                     At(kTopLeft, {theme::kMargin + 4, -148}, {146, 38}), theme::kAccent);
}

void AddSaleBadge(Node& page, CarMarket& market) {
    constexpr ui::Shape kSlanted{.radius = 6, .slant = theme::kSlant};
    // Stands above the price, which ends at 90 + 48 = 138.
    Node& badge =
        AddAccent(page, "saleIndicator", At(kBottomRight, {-kEdge, 144}, {kSideButton.x, 58}), kSlanted).node();
    AddLabel(badge, "sale_text", "SALE -50%", TopStrip(4, 30), theme::kHeading.Centered());
    market.saleTimerText =
        AddLabel(badge, "saleTimerText", "", BottomStrip(4, 22, 12), theme::kValue.Sized(16).Centered());
    market.card.saleIndicator = badge;
}

void AddPurchase(Node& page, CarMarket& market) {
    CarCard& card = market.card;
    card.simplePriceColor = theme::kGold;
    card.realMoneyPriceColor = theme::kGood;
    card.car_price_text = AddLabel(page, "car_price_text", "", At(kBottomRight, {-kEdge, 90}, {kSideButton.x, 48}),
                                   theme::kDisplay.Sized(36).RightAligned());

    // SELECT and WATCH share this place. With both active, WATCH, added later, would cover SELECT,
    // so one of them has to be off.
    const Place place = At(kBottomRight, {-kEdge, theme::kMargin}, kSideButton);
    const Action select{"SelectCar", [&market] { market.SelectCar(); }};
    card.selectCarButton = AddButton(page, select, "SELECT", "check", place, Look::kPrimary).node();
    // The caption is found by its node's name, Text. The line below sets the component's own name,
    // which is a separate thing.
    card.cars_select_text = card.selectCarButton->At("Text").Require<ui::Text>();
    card.cars_select_text->name = "cars_select_text";

    const Action watch{"ViewVideoToUnlockCar", [&market] { market.ViewVideoToUnlockCar(); }};
    card.viewAdButton = AddButton(page, watch, "WATCH", "smart_display", place, Look::kReward).node();
}

void AddWaysOn(Node& page, Menu& menu) {
    CarMarket& market = menu.market;
    // TEST DRIVE and MARKET share this place too, but the first goes with the market header while
    // the second hangs on the page and is switched through the card.
    const Place place = At(kBottomLeft, {kEdge, theme::kMargin}, kSideButton);

    market.market_header = AddRect(page, "market");
    AddHeaderTitle(*market.market_header, "MARKET");
    AddButton(*market.market_header, {"GoTestDrive:1", [&menu] { menu.GoTestDrive(1); }}, "TEST DRIVE", "flag", place);
    market.cars_hint = AddRect(*market.market_header, "cars_hint", At(kBottomLeft, {kEdge, 90}, {kSideButton.x, 22}));
    // The timer sits on the hint and not on the label it enables, so it does not depend on the
    // label being active.
    auto& timer = market.cars_hint->Add<EnableTimer>();
    timer.enableTimeInSeconds = 3; // once the welcome has gone
    timer.objectToEnable = AddLabel(*market.cars_hint, "Text", "TRY ANY CAR FOR FREE", Fill(),
                                    theme::kCaption.Sized(14).Colored(kWhite).Centered().Shadowed())
                               .node();

    market.garage_header = AddRect(page, "garage");
    AddHeaderTitle(*market.garage_header, "MY GARAGE");
    // Without it, the figure over SELECT reads as a price to pay.
    AddLabel(*market.garage_header, "value_caption", "YOURS, AND WORTH",
             At(kBottomRight, {-kEdge, 136}, {kSideButton.x, 22}),
             theme::kCaption.Sized(14).Colored(kWhite).RightAligned().Shadowed());
    const Action shop{"GoNewCars:0", [&market] { market.GoNewCars(0); }};
    market.card.new_cars_button = AddButton(page, shop, "MARKET", "storefront", place).node();

    const Action premium{"GoPremiumCars", [&market] { market.GoPremiumCars(); }};
    const Place right_edge = At(kTopRight, {-theme::kMargin, -kUnderHeader}, {88, 72});
    market.card.premiumCarButton = AddTile(page, premium, "PREMIUM", "diamond", right_edge, Look::kReward).node();
}

} // namespace

void AddCarScreen(Node& canvas, Menu& menu) {
    // The title is left empty, as each of the two headers brings its own.
    Node& page = AddScreen(canvas, "CarsMenu", "", menu);
    menu.CarsMenu = page;
    CarMarket& market = menu.market;
    AddSpecs(page, market.card);
    AddPurchase(page, market);
    AddSaleBadge(page, market);
    AddWaysOn(page, menu);

    Node& dock = AddPanel(page, "cars", Dock(96, 472));
    const CarouselView strip =
        AddCarousel(dock, market.cars_list, Sized({452, 96}), 124, {176, 96},
                    {"PrevCar", [&market] { market.PrevCar(); }}, {"NextCar", [&market] { market.NextCar(); }});
    AddPicture(strip.first_item, "icon", Fill());
}

} // namespace sidestreet::content

// The small dialogs of the economy: fuel, a sale, and the earnings of a drive.
#include <ranges>

#include "content/art/goods_art.h"
#include "content/cars/catalogue.h"
#include "content/garage/economy/economy_screens.h"
#include "game/economy/car_sale_system.h"
#include "game/economy/fuel_system.h"
#include "game/economy/sale_views.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

// Given to the sale system as its count and used again to cap the pictures in the popup. Two
// pictures of 350 take 700 of the dialog's 760, so a third would not fit.
constexpr int kCarsOnSale = 2;

/// The cars sold for coins, but for the cheapest, which everybody can afford, and the calendar's prize.
std::vector<int> SaleCandidates() {
    std::vector<int> candidates;
    // Leaves out the first and the last entry, so it leans on the catalogue's order: with 10
    // entries it runs over 1 to 8. With fewer than three there are no candidates.
    for (int index = 1; index + 1 < std::ssize(Catalogue()); ++index) {
        if (Catalogue()[index].payment == CarModel::Payment::kCoins) candidates.push_back(index);
    }
    return candidates;
}

} // namespace

void AddFuel(const EconomyMounts& mounts, Menu& menu) {
    auto& fuel = mounts.popups.Add<FuelSystem>();
    Node& counter = AddRect(mounts.wallet, "fuel", Sized({120, theme::kTouch}));
    // Moves the counter to the front of the wallet's row; as the newest child it would otherwise
    // come last.
    counter.SetSiblingIndex(0);
    fuel.fuelCountText = AddReadout(counter, "fuelCountText", "local_gas_station", Sized({120, 44}), theme::kAccent);
    MakeButton(counter, {"FuelPopupToggle:true", [&fuel] { fuel.FuelPopupToggle(true); }});

    const Dialog dialog = AddDialog(mounts.popups, "lowFuelPopup", "", "local_gas_station", {560, 440});
    fuel.lowFuelPopup = dialog.root;
    fuel.popupHeaderText = dialog.title;
    dialog.title.name = "popupHeaderText";
    AddShowpiece(dialog.body, At(kTop, {0, -14}, {190, 190}), goods::FuelCan(), theme::kAccent);
    fuel.timeToUpdateFuelText =
        AddLabel(dialog.body, "timeToUpdateFuelText", "", BottomStrip(6, 32), theme::kValue.Centered());

    AddButton(dialog.buttons, {"ShowRewardAd", [&fuel] { fuel.ShowRewardAd(); }}, "+1 FUEL", "smart_display",
              Sized({230, 56}), Look::kReward);
    AddButton(dialog.buttons, {"BuyFuel", [&menu] { menu.shop.BuyFuel(); }},
              "+" + std::to_string(Shop::kFuelPack) + " FUEL", "shopping_cart", Sized({230, 56}), Look::kPrimary);
    AddCloseButton(dialog, {"FuelPopupToggle:false", [&fuel] { fuel.FuelPopupToggle(false); }});
}

void AddCarSale(const EconomyMounts& mounts, Menu& menu) {
    auto& sale = mounts.popups.Add<CarSaleSystem>();
    sale.salesCount = kCarsOnSale;
    sale.saleCarsIndexes = SaleCandidates();
    // The market, the popup and the indicator on the tile are all given this one system, so they
    // go by the same sale.
    menu.market.saleSystem = sale;

    const Dialog dialog = AddDialog(mounts.popups, "salesPopup", "CAR SALE", "sell", {760, 520});
    // The controller sits on the popups node, not in the dialog, so the tile on the main screen
    // can call it while the dialog is closed.
    auto& popup = mounts.popups.Add<UI::CarSalePopupController>();
    popup.saleSystem = sale;
    popup.salesPopup = dialog.root;

    AddGlow(dialog.body, Fill(), theme::kAccentDeep.WithAlpha(0.45f));
    AddLabel(dialog.body, "sale_title", "HALF PRICE TODAY", TopStrip(6, 64),
             theme::kDisplay.Sized(54).Centered().Colored(theme::kGold));
    Node& cars = AddRow(dialog.body, "cars", TopStrip(84, 180), 0.5f, 0);
    dialog.root.Add<WhenShown>([&cars, &sale, &menu](bool shown) {
        if (!shown) return;
        for (const int index : sale.CurrentSalesCars() | std::views::take(kCarsOnSale)) {
            // An index past the icons is passed over: with 12 icons, 11 gets a picture and 12 does
            // not.
            if (index < std::ssize(menu.cars_icons)) AddPicture(cars, "car", Sized({350, 175}), menu.cars_icons[index]);
        }
    });
    popup.salesText = AddLabel(dialog.body, "salesText", "", BottomStrip(12, 48), theme::kTitle.Centered());

    const Action to_market{"OpenCarMarket", [&popup] { popup.OpenCarMarket(); }};
    AddButton(dialog.buttons, to_market, "TO THE MARKET", "storefront", Sized({320, 56}), Look::kPrimary);
    AddCloseButton(dialog, {"ClosePopup", [&popup] { popup.ClosePopup(); }});

    AddTile(mounts.entries, to_market, "SALE", "sell", Sized(kEntrySize), Look::kPrimary)
        .node()
        .Add<UI::SalesIndicator>()
        .saleSystem = sale;
}

void AddEarningsPopup(Node& parent, Menu& menu) {
    const Dialog dialog = AddDialog(parent, "racing_results", "YOU EARNED", "emoji_events", {600, 500});
    dialog.sheet.SetName("info");
    menu.earnings.racing_results = dialog.root;
    AddShowpiece(dialog.body, At(kTop, {0, -8}, {210, 210}), goods::Coins(1), theme::kGold);
    // This function stores neither this label nor double_reward in a field, so their node names
    // are the only way it leaves to reach them.
    AddLabel(dialog.sheet, "reward", "", BottomStrip(110, 76, 24),
             theme::kDisplay.Sized(60).Centered().Colored(theme::kGold));

    const Action close{"CloseRacingResults", [&menu] { menu.earnings.CloseRacingResults(); }};
    // Both buttons hang on the sheet itself, as their widths differ: this one ends at 28 + 224 =
    // 252, the other begins at 600 - 28 - 304 = 268. Escape presses this one, so it closes without
    // doubling.
    AddButton(dialog.sheet, close, "CONTINUE", "check", At(kBottomLeft, {28, 24}, {224, 64})).shortcut = Key::kEscape;

    const Action doubling{"Double_Reward", [&menu] { menu.earnings.Double_Reward(); }};
    ui::Button& yes = AddButton(dialog.sheet, doubling, "", "", At(kBottomRight, {-28, 24}, {304, 64}), Look::kReward);
    yes.name = doubling.name;
    yes.node().SetName("yes");
    AddIcon(yes.node(), "smart_display", At(kMidLeft, {24, 0}, {36, 36}), theme::kInk);
    // The left inset of 68 clears the icon, which ends at 24 + 36 = 60.
    AddLabel(yes.node(), "double_caption", "DOUBLE IT", Fill(68, 38, 20, 6),
             theme::kCaption.Centered().Colored(theme::kInk));
    AddLabel(yes.node(), "double_reward", "", Fill(68, 4, 20, 24),
             theme::kHeading.Sized(28).Centered().Colored(theme::kInk));
}

} // namespace sidestreet::content

#include "content/garage/economy/economy_screens.h"

#include "content/cars/icons.h"
#include "content/cars/rims.h"
#include "content/garage/tuning_icons.h"
#include "content/services/service_screens.h"
#include "game/services/rate_us_window.h"

namespace sidestreet::content {
namespace {

using namespace widgets;

/// Several popups can fall on one start. Each keeps out of sight until those over it are closed.
class TopmostOnly : public Component {
public:
    void OnFrame() override {
        bool covered = false;
        for (int i = node().child_count() - 1; i >= 0; --i) {
            Node& popup = node().child(i);
            if (!popup.active()) continue;
            popup.Require<ui::Group>().opacity = std::exchange(covered, true) ? 0 : 1;
        }
    }
};

IconsToMisteryBox PrizeIcons() {
    IconsToMisteryBox icons;
    for (const std::string_view group : kPartGroupNames) icons.customizationPartsSprites.push_back(TuningIcon(group));
    for (int rim = 0; rim < kRimCount; ++rim) icons.wheelSprites.push_back(RimIcon(rim));
    return icons;
}

} // namespace

void BuildEconomy(Menu& menu, const EconomyMounts& mounts) {
    menu.node().SetTag(EconomyHost::kTag);
    menu.prizes.iconsToMisteryBox = PrizeIcons();

    // Under the wallet, so that the player sees the balance while shopping.
    AddShopPanel(*mounts.wallet.parent(), menu);
    menu.shop.iap_menu->SetSiblingIndex(mounts.wallet.sibling_index());

    AddTile(mounts.entries, {"GoIAP", [&menu] { menu.GoIAP(); }}, "SHOP", "shopping_cart", Sized(kEntrySize));
    const Action video{"watch_video_cash", [&menu] { menu.shop.watch_video_cash(); }};
    const std::string coins = "+" + std::to_string(Shop::kVideoCoins) + " C";
    menu.shop.free_cash_button =
        AddTile(mounts.entries, video, coins, "smart_display", Sized(kEntrySize), Look::kReward).node();

    // Later ones lie over earlier ones, so the player meets them in the opposite order.
    AddFuel(mounts, menu);
    menu.rateUsWindow = BuildRateUsWindow(mounts.popups);
    AddBoxShowcase(mounts);
    AddCarSale(mounts, menu);
    AddCalendar(mounts);
    AddEarningsPopup(mounts.popups, menu);
    AddBoxOpening(mounts.popups, menu);
    mounts.popups.Add<TopmostOnly>();
}

} // namespace sidestreet::content

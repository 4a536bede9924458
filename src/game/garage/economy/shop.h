#pragma once

#include "engine/scene/component.h"
#include "game/garage/fwd.h"

namespace sidestreet {

class IAP;
namespace LootboxMechanic {
class MisteryBoxController;
}

/// The panel that slides in while the menu's `iap_mode` is set, what is bought on it, and the video that pays coins.
class Shop {
public:
    static constexpr float kHiddenY = 800;
    static constexpr int kPrizesPerBox = 3;
    static constexpr int kFuelPack = 20;
    static constexpr int kVideoCoins = 600;

    explicit Shop(Menu& menu) : menu_(menu) {}

    void Create();
    void Step();
    void RefreshNoAdsButton();

    void BuyCash(int index);
    void BuyFuel();
    void RemoveAds();
    void Restore();
    void BuyMisteryBox(int boxTypeIndex);
    /// Opens a box that has been paid for. The panel comes back when it is empty.
    void BoxPurchased(int boxType);

    void watch_video_cash();

    Handle<IAP> iap_manager;

    // Set by the scene.
    Handle<Node> iap_menu;
    Handle<Node> misteryBoxPanel;
    Handle<Node> no_ads_button;
    Handle<Node> free_cash_button;
    Handle<LootboxMechanic::MisteryBoxController> boxController;

private:
    void OnMisteryBoxAttemptsEnded();
    void video_cash_reward();
    Routine OfferVideoAgain();

    Menu& menu_;
};

} // namespace sidestreet

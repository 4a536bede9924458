/*
 * Hands the garage's purchases to the IAP component, slides their panel by the menu's iap_mode,
 * and runs the box opening and the rewarded video. Create finds the component that the purchases
 * go through, so it comes before them. Buying a box clears iap_mode; BoxPurchased then fills and
 * starts the box controller, and the listener it leaves there sets iap_mode again once the
 * attempts are used up.
 */
#include "game/garage/economy/shop.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "game/economy/iap.h"
#include "game/economy/lootbox/mistery_box_controller.h"
#include "game/garage/menu.h"
#include "game/services/ads_service.h"
#include "game/services/steam_helper.h"

namespace sidestreet {
namespace {

using Services::AdsService;

constexpr float kSlideRate = 0.13f;
constexpr float kVideoRestSeconds = 60;

} // namespace

void Shop::Create() {
    iap_manager = World::Find<IAP>();
    RefreshNoAdsButton();
}

void Shop::Step() {
    // With the mode on, an unsupported platform leaves the panel where it is; with the mode off it
    // still slides away.
    if (menu_.iap_mode && SteamHelper::CheckIfNotSupportedIAP_Platform()) return;
    Vec2 position = ui::AnchoredPosition(*iap_menu);
    Ease(position, {0, menu_.iap_mode ? 0 : kHiddenY}, kSlideRate);
    ui::SetAnchoredPosition(*iap_menu, position);
    // Parked above the screen, it need not be drawn or asked about presses.
    iap_menu->SetActive(position.y < kHiddenY - 1);
}

void Shop::RefreshNoAdsButton() {
    no_ads_button->SetActive(!AdsService::AdsRemoved());
}

void Shop::BuyCash(int index) {
    iap_manager->BuyCash(index);
}

void Shop::BuyFuel() {
    iap_manager->BuyFuel();
}

void Shop::RemoveAds() {
    iap_manager->Remove_Ads(std::string(AdsService::kRemovedAdsKey));
}

void Shop::Restore() {
    iap_manager->RestorePurchases();
}

void Shop::BuyMisteryBox(int boxTypeIndex) {
    try {
        iap_manager->BuyBox(static_cast<BoxType>(boxTypeIndex));
        // Reached only when BuyBox did not throw, so after a failure the panel stays up.
        menu_.iap_mode = false;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        throw;
    }
}

void Shop::BoxPurchased(int boxType) {
    const auto type = static_cast<BoxType>(boxType);
    boxController->SetBox({type, menu_.GetPrizes(type), kPrizesPerBox});
    // Added before the first attempt starts, and taken off when it fires, so that listeners do not
    // pile up from box to box.
    boxController->OnAllAttemptsEndedAddListner(menu_, [this] { OnMisteryBoxAttemptsEnded(); });
    boxController->StartNewAttempt();
}

void Shop::OnMisteryBoxAttemptsEnded() {
    menu_.iap_mode = true;
    boxController->OnAllAttemptsEndedRemoveListner(menu_);
}

void Shop::watch_video_cash() {
    AdsService::ShowRewardedVideo(Services::AdPlacement::GarageCashReward, "garage_cash_reward",
                                  menu_.Guard([this] { video_cash_reward(); }));
    // The button rests from the moment the video is asked for, whether or not the reward callback
    // ever runs.
    free_cash_button->SetActive(false);
    menu_.Start(OfferVideoAgain());
}

void Shop::video_cash_reward() {
    menu_.AddCashToBank(kVideoCoins);
}

Routine Shop::OfferVideoAgain() {
    co_await Seconds{kVideoRestSeconds};
    free_cash_button->SetActive(true);
}

} // namespace sidestreet

/*
 * Turns each purchase into a product id and a grant, a function run on the garage once the
 * purchase succeeds. The buying methods meet in BuyProductID, which shows the loading overlay,
 * asks the store or skips it, and runs the grant. Without a garage nothing is requested.
 */
#include "game/economy/iap.h"

#include "engine/core/device.h"
#include "game/economy/economy_host.h"
#include "game/services/ads_service.h"
#include "platform/platform.h"
#include "platform/store/store.h"

namespace sidestreet {

std::string IAP::BoxProduct(BoxType boxType) {
    return "box_" + std::to_string(static_cast<int>(boxType));
}

// The pack lists share one index, and at() throws on a bad one before the store is asked.
void IAP::BuyCash(int index) {
    BuyProductID(products_id.at(index),
                 [coins = products_coins.at(index)](EconomyHost& menu) { menu.AddCashToBank(coins); });
}

void IAP::BuyBox(BoxType boxType) {
    purchasing_box = boxType;
    BuyProductID(BoxProduct(boxType), [boxType](EconomyHost& menu) { menu.BoxPurchased(static_cast<int>(boxType)); });
}

void IAP::BuyCar(const std::string& carModel) {
    BuyProductID(carModel, &EconomyHost::AcceptCarPurchasing, Checkout::InstantOnDesktop);
}

void IAP::BuyFuel() {
    BuyProductID(std::string(kFuelProduct), &EconomyHost::AddFuel, Checkout::InstantOnDesktop);
}

void IAP::Remove_Ads(const std::string& productId) {
    BuyProductID(productId, [](EconomyHost& menu) {
        Services::AdsService::RemoveAds();
        menu.AdsWereRemoved();
    });
}

void IAP::OnStart() {
    if (Device::Current().os != Os::kAndroid) return;
    for (std::size_t i = 0; i < products_id.size(); ++i) {
        // The stored ids are changed in place, so later purchases send the lower-case form;
        // consumable packs keep their case.
        if (products_consumable.at(i)) continue;
        for (char& letter : products_id[i]) {
            if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
        }
    }
}

void IAP::BuyProductID(const std::string& productId, Grant grant, Checkout checkout) {
    EconomyHost* garage = EconomyHost::Find();
    if (!garage) return;
    garage->SetLoading(true);

    // The overlay goes first: a first car starts the tutorial drive, which shows it again.
    const auto finish = [grant = std::move(grant)](bool purchased) {
        // Looked up afresh because the scene may change while the store is answering, which could
        // leave the earlier pointer dangling.
        EconomyHost* menu = EconomyHost::Find();
        if (!menu) return;
        menu->SetLoading(false);
        if (purchased) grant(*menu);
    };
    if (checkout == Checkout::InstantOnDesktop && Device::IsDesktop()) {
        finish(true);
    } else {
        platform::Platform::Current().store->Request(productId, finish);
    }
}

} // namespace sidestreet

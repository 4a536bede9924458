#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/common/prize.h"

namespace sidestreet {

class EconomyHost;

/// The garage's way to the store. It lives on the manager that outlasts every scene. The garage's loading overlay
/// shows for as long as a request is open.
class IAP : public Component {
public:
    static constexpr std::string_view kFuelProduct = "fuel";
    /// "box_0" for a small box, up to "box_2".
    static std::string BoxProduct(BoxType boxType);

    void BuyCash(int index);
    void BuyBox(BoxType boxType);
    /// A computer grants a car or fuel at once, without asking the store.
    void BuyCar(const std::string& carModel);
    void BuyFuel();
    void Remove_Ads(const std::string& productId);
    void RestorePurchases() {}

    void OnStart() override;

    // One entry in each for every coin pack.
    std::vector<std::string> products_id;
    std::vector<bool> products_consumable;
    std::vector<int> products_coins;

    BoxType purchasing_box = BoxType::Small;

private:
    using Grant = std::function<void(EconomyHost& menu)>;
    enum class Checkout { Store, InstantOnDesktop };

    void BuyProductID(const std::string& productId, Grant grant, Checkout checkout = Checkout::Store);
};

} // namespace sidestreet

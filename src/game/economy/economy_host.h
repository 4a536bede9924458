#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/common/prize.h"

namespace sidestreet {

/// What the economy asks of the garage. The garage's controller implements it, on a node tagged `kTag`.
class EconomyHost {
public:
    static constexpr std::string_view kTag = "Garage";

    /// Null outside the garage.
    static EconomyHost* Find();
    /// The same for those who live in the garage: throws outside it.
    static EconomyHost& Get();

    // Grants
    virtual void AddCashToBank(int cash) = 0;
    virtual void AddFuel() = 0;
    virtual void Win_Prize(const Prize& prize) = 0;
    virtual void BoxPurchased(int boxType) = 0;
    virtual void AcceptCarPurchasing() = 0;
    virtual void AdsWereRemoved() = 0;

    // Catalogues
    virtual std::vector<Prize> GetPrizes(BoxType boxType) = 0;
    virtual const std::vector<std::string>& CarModels() const = 0;

    // Screens
    virtual void GoIAP() = 0;
    virtual void BuyMisteryBoxPanelToggle(bool open) = 0;
    virtual void GoNewCars(int carIndex) = 0;
    virtual void SetLoading(bool shown) = 0;

    // Each holds the camera still while its popup is open.
    virtual void SetDailyRewardMode(bool open) = 0;
    virtual void SetPurchaseRequestMode(bool open) = 0;

protected:
    ~EconomyHost() = default;
};

} // namespace sidestreet

#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/economy/ui_types.h"

namespace sidestreet {

/// The fuel count, its free refill by the clock, and the garage's counter and popup. Driving spends no fuel.
class FuelSystem : public Component {
public:
    static constexpr std::string_view FUEL_COUNT_PPK = "fuelCount";
    static constexpr std::string_view LAST_TIME_MARK_IN_M_PPK = "lastZeroFuelTime";
    static constexpr int MAX_FREE_FUEL_VALUE = 10000; // the first count, and where the free refill stops
    static constexpr int INTERVAL_IN_MINUTES = 1;

    static int FuelCount();
    /// Never stores less than 0.
    static void SetFuelCount(int count);
    static void AddToFuelCount(int amount);
    /// Raised with the new count by every write.
    static inline Event<int> FuelCountUpdated;

    static void TryFreeUpgradeFuel();
    static int CalculateTimeInMinutesToUpdateFuel();
    static void RewardAd() { AddToFuelCount(1); }

    bool CanStartRace() const { return true; }
    void FuelPopupToggle(bool shown);
    void ShowRewardAd();

    void OnStart() override;
    void OnDestroy() override { FuelCountUpdated.Remove(*this); }

    Handle<ui::Text> fuelCountText;
    Handle<Node> lowFuelPopup;
    Handle<ui::Text> popupHeaderText;
    Handle<ui::Text> timeToUpdateFuelText;

private:
    void ShowPopupTexts();
    void OnFuelCountUpdated(int count);
    static void StartAsyncTimer();
};

} // namespace sidestreet

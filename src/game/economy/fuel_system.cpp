/*
 * Keeps the fuel count in the save and refills it by elapsed local minutes, up to a limit. Changes
 * go through SetFuelCount, which stores the count and raises a static event; the component listens
 * to it to update its counter and popup. The refill compares the clock with a saved mark, then
 * moves the mark to now.
 */
#include "game/economy/fuel_system.h"

#include <fmt/core.h>

#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/economy/extensions.h"
#include "game/services/ads_service.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

std::int64_t NowTimeInMinutes() {
    return Clock::LocalMinutes();
}

std::int64_t MinutesSinceMark() {
    return NowTimeInMinutes() - ReadTimeMark(FuelSystem::LAST_TIME_MARK_IN_M_PPK);
}

} // namespace

int FuelSystem::FuelCount() {
    constexpr int kAbsent = -1;
    const int stored = SaveBridge::GetIntOP(FUEL_COUNT_PPK, kAbsent);
    // The first read stores the full count without raising the event; a negative number other than
    // -1 reads as 0.
    if (stored != kAbsent) return std::max(stored, 0);
    SaveBridge::SetIntOP(FUEL_COUNT_PPK, MAX_FREE_FUEL_VALUE);
    return MAX_FREE_FUEL_VALUE;
}

void FuelSystem::SetFuelCount(int count) {
    count = std::max(count, 0);
    SaveBridge::SetIntOP(FUEL_COUNT_PPK, count);
    FuelCountUpdated(count);
}

void FuelSystem::AddToFuelCount(int amount) {
    SetFuelCount(SaturatingAdd(FuelCount(), amount));
}

void FuelSystem::TryFreeUpgradeFuel() {
    const int count = FuelCount();
    if (count > MAX_FREE_FUEL_VALUE) return;

    // A clock that was set back takes away what setting it forward gave.
    const std::int64_t elapsed = MinutesSinceMark();
    // One unit comes per elapsed minute, but not before two have passed: 9990 becomes 9992 after 2
    // minutes and stops at 10000 after 30. With the clock 30 minutes behind the mark, 100 becomes
    // 70. A missing mark reads as 0, so the elapsed time is huge and fills the count.
    if (elapsed > INTERVAL_IN_MINUTES || (elapsed < 0 && count < MAX_FREE_FUEL_VALUE)) {
        SetFuelCount(static_cast<int>(std::clamp<std::int64_t>(count + elapsed, 0, MAX_FREE_FUEL_VALUE)));
        SaveBridge::SetLongOP(LAST_TIME_MARK_IN_M_PPK, NowTimeInMinutes());
    }
}

int FuelSystem::CalculateTimeInMinutesToUpdateFuel() {
    return TruncateToInt(static_cast<double>(INTERVAL_IN_MINUTES - MinutesSinceMark()));
}

void FuelSystem::FuelPopupToggle(bool shown) {
    lowFuelPopup->SetActive(shown);
    if (shown) ShowPopupTexts();
}

void FuelSystem::ShowRewardAd() {
    Services::AdsService::ShowRewardedVideo(Services::AdPlacement::FuelReward, "fuel_reward", RewardAd);
}

void FuelSystem::OnStart() {
    TryFreeUpgradeFuel();
    // The refill above may raise the event before this component listens, so the counter is drawn
    // here directly.
    OnFuelCountUpdated(FuelCount());
    FuelCountUpdated.Add(*this, [this](int count) { OnFuelCountUpdated(count); });
    StartAsyncTimer();
}

void FuelSystem::ShowPopupTexts() {
    if (FuelCount() > 0) {
        popupHeaderText->text = "replenish fuel";
        timeToUpdateFuelText->text.clear();
        return;
    }
    const int minutes = CalculateTimeInMinutesToUpdateFuel();
    popupHeaderText->text = "not enough fuel!";
    timeToUpdateFuelText->text = fmt::format("Refill fuel free in <i>{}h {}m</i>", minutes / 60, minutes % 60);
}

void FuelSystem::OnFuelCountUpdated(int count) {
    fuelCountText->text = std::to_string(count);
    if (count == MAX_FREE_FUEL_VALUE) lowFuelPopup->SetActive(false);
}

// One more check, which needs nothing of the scene and so may come after the garage is gone.
void FuelSystem::StartAsyncTimer() {
    // A count above the limit leaves an old mark in place, so the wait can come out negative; it
    // is then raised to 0.
    const std::int64_t wait_ms = std::int64_t{CalculateTimeInMinutesToUpdateFuel()} * 60'000 + 100;
    World::PostAfter(static_cast<double>(std::max<std::int64_t>(wait_ms, 0)) / 1000, TryFreeUpgradeFuel);
}

} // namespace sidestreet

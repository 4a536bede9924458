/*
 * Keeps a repeating sale cycle in the save: a start time and the cars drawn for it. The sale
 * window is worked out from the clock at each query, while OnCreate restores the drawn cars and
 * starts a new cycle if the old one has run out.
 */
#include "game/economy/car_sale_system.h"

#include "engine/core/random.h"
#include "game/economy/extensions.h"
#include "game/services/save_bridge.h"

namespace sidestreet {
namespace {

std::int64_t SecondsLeftInCycle() {
    const std::int64_t end =
        ReadTimeMark(CarSaleSystem::START_COUNTING_PPK) + CarSaleSystem::RESTART_TIMER_INTERVAL_IN_SECONDS;
    return std::max<std::int64_t>(end - Extensions::TimeInSeconds(), 0);
}

} // namespace

std::int64_t CarSaleSystem::RemainingDiscountTimeInSeconds() const {
    const std::int64_t after_sale =
        discountInEndOfPeriod ? 0 : RESTART_TIMER_INTERVAL_IN_SECONDS - SALE_INTERVAL_IN_SECONDS;
    // Shifts the time left so that it reaches 0 when the sale closes. With the sale on the first
    // day and 200000 s left in the cycle, 200000 - 172800 leaves 27200 s of sale; with 100000 s
    // left the result is negative, so the sale is over.
    const std::int64_t remaining = SecondsLeftInCycle() - after_sale;
    return remaining > 0 && remaining < SALE_INTERVAL_IN_SECONDS ? remaining : 0;
}

bool CarSaleSystem::CarDiscount(int carIndex) const {
    return DiscountsAreActive() && std::ranges::find(currentSalesCars, carIndex) != currentSalesCars.end();
}

void CarSaleSystem::OnCreate() {
    const std::vector<std::uint8_t> saved = SaveBridge::GetByteArrayOP(DISCOUNTED_CAR_INDICES_PPK);
    currentSalesCars.assign(saved.begin(), saved.end());
    if (SecondsLeftInCycle() < 1) BeginCycle();
}

void CarSaleSystem::BeginCycle() {
    SaveBridge::SetLongOP(START_COUNTING_PPK, Extensions::TimeInSeconds());

    // The save holds one byte for each car, so a larger index would come back as another car.
    std::vector<int> candidates = saleCarsIndexes;
    std::erase_if(candidates, [](int index) { return index < 0 || index > UINT8_MAX; });

    currentSalesCars.clear();
    // Each pick leaves the candidates, and the loop also stops when they run out: a salesCount of
    // 3 with two candidates gives two cars.
    while (std::ssize(currentSalesCars) < salesCount && !candidates.empty()) {
        currentSalesCars.push_back(Random::Pick(candidates));
        candidates.erase(std::ranges::find(candidates, currentSalesCars.back()));
    }
    SaveBridge::SetByteArrayOP(DISCOUNTED_CAR_INDICES_PPK,
                               std::vector<std::uint8_t>(currentSalesCars.begin(), currentSalesCars.end()));
}

} // namespace sidestreet

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace sidestreet {

/// A cycle of three days, on one of which a few cars cost half. A cycle that has run out is renewed when the garage is
/// next entered, never while it is open.
class CarSaleSystem : public Component {
public:
    static constexpr std::int64_t RESTART_TIMER_INTERVAL_IN_SECONDS = 259200;
    static constexpr std::int64_t SALE_INTERVAL_IN_SECONDS = 86400;
    static constexpr std::string_view START_COUNTING_PPK = "startCounting";
    static constexpr std::string_view DISCOUNTED_CAR_INDICES_PPK = "indexArray";

    /// Until the sale closes; 0 while none is open.
    std::int64_t RemainingDiscountTimeInSeconds() const;
    bool DiscountsAreActive() const { return RemainingDiscountTimeInSeconds() > 0; }
    const std::vector<int>& CurrentSalesCars() const { return currentSalesCars; }
    bool CarDiscount(int carIndex) const;

    void OnCreate() override;

    int salesCount = 0;
    std::vector<int> saleCarsIndexes;  // the catalogue indices that may go on sale
    bool discountInEndOfPeriod = true; // the sale is on the cycle's last day rather than its first

private:
    void BeginCycle();

    std::vector<int> currentSalesCars;
};

} // namespace sidestreet
